; DisabledTechTest: two texts in the game's code positions, "───" and
; "勢力禁止研究此項科技", and at `disabled_test` whether common technology n
; (0 to 63) is in the force's disabled set (bit n of the eight bytes from
; +14 of its state title); 0 for another n, no force or no title.
; Called by this folder's blocks. Entry: stdcall (force, n). Result in eax;
; ecx and edx are not kept.
; Assumes: the state title look-up 0x490c30 is a member of the scenario
; object with the title's number as its one callee-removed argument.
;@ owner WriteExpandedTechTree
;@ data banned_name 8
;@ data banned_description 24
;@ entry disabled_test
;@ extern 0x490c30
;@ assumes 0x490c30 a scenario member with one callee-removed argument
%include "tech/blocks/tech.inc"
bits 32
org 0x9140b8
banned_name:
        db 0xa2, 0x77, 0xa2, 0x77, 0xa2, 0x77, 0, 0
banned_description:
        db 0xb6, 0xd5, 0xa4, 0x4f, 0xb8, 0x54, 0xa4, 0xee, 0xac, 0xe3
        db 0xa8, 0x73, 0xa6, 0xb9, 0xb6, 0xb5, 0xac, 0xec, 0xa7, 0xde, 0, 0, 0, 0
disabled_test:
        mov eax, [esp+8]
        cmp eax, TECH_COUNT - 1
        ja .no
        mov ecx, [esp+4]
        jecxz .no
        push dword [ecx+FORCE_TITLE]
        mov ecx, SCENARIO
        call STATE_TITLE_OF
        test eax, eax
        jz .no
        mov ecx, [esp+8]
        bt dword [eax+TITLE_DISABLED], ecx
        setc al
        movzx eax, al
        ret 8
.no:    xor eax, eax
        ret 8
        times 96-($-$$) db 0xCC
