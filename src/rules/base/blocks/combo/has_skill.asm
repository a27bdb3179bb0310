; The game's has-skill test of a general, replaced in place: 1 when effect s
; is among the effect numbers of the general's combined skill (0x90a060),
; else 0; s of 65000 and above gives 0.
; Reached by the game's own calls and the blocks of later writers. Entry: ecx
; the general (a member routine), s as the one stack argument, which it
; removes. Result in eax; ecx and edx are not kept, the rest is.
;
; Fixed layout that other writers rely on:
;   +0x04 `range_test`, cmp eax, 65000 (5 bytes): the technology writer may
;         put a jump there and come back to +0x09 with the flags of that
;         comparison.
;   +0x0b `treasure_hook`, a free jump slot the treasure writer fills; it
;         finds ecx the general, eax s and the stack as at entry, and either
;         returns for the routine or goes on at +0x10.
;   +0x10 `lookup` (0x489100), the combined-skill test itself, same state.
;@ owner WriteComboSkillBaseCode
;@ entry range_branch
;@ entry lookup
;@ slot treasure_hook
;@ site range_test 5
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x4890f0
        mov eax, [esp+4]
range_test:
        cmp eax, strict dword 65000
range_branch:
        jae none
treasure_hook:
        jmp strict near $+5
lookup:
        push eax                        ; effect number
        push dword [ecx+GENERAL_COMBO]  ; combined-skill number
        xor eax, eax                    ; counter
        call EFFECT_COUNT
        ret 4
none:   xor eax, eax
        ret 4
        times 48-($-$$) db 0xCC
