; 1 when the general's combined-skill number (+0xe8) equals the argument,
; else 0.
; Called at 0x49dd10. Entry: ecx the general (a member routine), the number
; as the one stack argument, removed. Result in eax; edx is not kept, the
; rest is.
;@ owner WriteComboSkillBaseCode
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x90a2c0
        mov edx, [ecx+GENERAL_COMBO]
        xor eax, eax
        cmp edx, [esp+4]
        sete al
        ret 4
        times 24-($-$$) db 0xCC
