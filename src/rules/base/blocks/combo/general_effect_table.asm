; Game code rewritten in place, 22 bytes: the caller's table of 100 32-bit
; effect entries of a general is filled by mark_effects_wide (0x90a208) with
; base 0 and count 100, then eight NOPs are jumped over; the game goes on at
; 0x4cea51.
; Assumes: at 0x4cea3b esi holds the general and edi the caller's table;
; eax, ecx, edx are free.
;@ owner WriteComboSkillBaseCode
;@ extern 0x4cea51
;@ assumes 0x4cea3b: esi the general, edi the table of 100 dwords; eax ecx edx free
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x4cea3b
        push 0                          ; base
        push 100                        ; count
        push edi                        ; the table
        mov ecx, esi
        call MARK_EFFECTS_WIDE
        jmp short 0x4cea51
        times 8 nop
        times 22-($-$$) db 0xCC
