; Aura source comparison. Of two generals whose auras reach a unit the one
; of lower rank wins, and of equal ranks the one of larger value.
; +0    key (general, value): (11 - rank) x 65536 + value, so that the
;       larger key is the better source; rank 0 for a force's ruler, his
;       official rank + 1 while that is at most 10, else 11.
; +0x30 eligible (slot, general): non-zero when the general's attribute of
;       the slot's row 0 reaches the slot's threshold (row 1).
; stdcall each; result in eax; ecx and edx are not kept, the rest is.
; Assumes: the general object holds his status at +160 (0 a force's
; ruler) and his official rank at +164 (0 to 80, 80 none).
;@ owner WriteAuraRules
;@ entry eligible
;@ assumes general status at +160 (0 a ruler) and official rank at +164
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x9124f8
key:
        mov ecx, [esp+4]                ; general
        xor eax, eax
        cmp dword [ecx+GENERAL_STATUS], 0
        je .ranked
        mov eax, [ecx+GENERAL_RANK]
        inc eax
        cmp eax, 11
        jb .ranked
        mov eax, 11
.ranked:
        neg eax
        add eax, 11
        shl eax, 16
        add eax, [esp+8]                ; value
        ret 8
        times 0x30-($-$$) db 0xCC
eligible:
        mov eax, [esp+4]                ; slot
        push eax
        push dword [esp+12]             ; general
        movzx ecx, byte [eax+AURA_TABLE+ROW_ATTRIBUTE]
        push ecx
        call AURA_ATTRIBUTE
        mov ecx, [esp+4]
        movzx ecx, byte [ecx+AURA_TABLE+ROW_THRESHOLD]
        cmp eax, ecx
        setge al
        movzx eax, al
        ret 8
        times 96-($-$$) db 0xCC
