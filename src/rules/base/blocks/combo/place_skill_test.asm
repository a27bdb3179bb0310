; The place skills 91..94, tied to the byte the game keeps per place at
; 0x58bbd4 + i.
; Entry 0x90a2d8, called at 0x5e9ba7: arguments i, s. For s 91..94, 1 when
; that byte equals s - 91, else 0; 0 for any other s.
; Entry 0x90a300 (`general_has_place_skill`), called at 0x5e9cb9 and
; 0x5ed9cd: arguments i, general. s = that byte + 91; for s 91..94 the
; general's has-skill test (0x4890f0) for s, else 0.
; Both remove their two arguments; result in eax; ecx and edx are not kept,
; the rest is.
;@ owner WriteComboSkillBaseCode
;@ entry general_has_place_skill
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x90a2d8
        mov eax, [esp+8]                ; s
        sub eax, 91
        cmp eax, 3
        ja .no                          ; unsigned: below 91 too
        mov ecx, [esp+4]                ; i
        movzx ecx, byte [ecx+PLACE_SKILL_BYTES]
        cmp ecx, eax
        jne .no
        mov eax, 1
        ret 8
.no:    xor eax, eax
        ret 8
        times 0x28-($-$$) db 0xCC

general_has_place_skill:
        mov eax, [esp+4]                ; i
        movzx eax, byte [eax+PLACE_SKILL_BYTES]
        cmp eax, 3
        ja .none
        add eax, 91
        push eax                        ; s
        mov ecx, [esp+12]               ; the general
        call HAS_SKILL
        ret 8
.none:    xor eax, eax
        ret 8
        times 88-($-$$) db 0xCC
