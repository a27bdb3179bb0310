; Game code rewritten in place, 24 bytes: the sortie dialog's planned kind
; is the combined kind (0x912fe8) of its planned kinds (+0x1a8, +0x1a4) with
; the dialog's water flag (+0x298), in eax after the block.
; Assumes: at 0x6460c6 esi is the dialog, and ecx and edx are free.
;@ owner WriteArmyRules
;@ assumes 0x6460c6: esi the dialog, ecx and edx free, the kind read from eax after the block
%include "rules/army/blocks/army.inc"
bits 32
org 0x6460c6
        push dword [esi+0x298]
        push dword [esi+PLANNED_FIRST]
        push dword [esi+PLANNED_SECOND]
        call COMBINED_KIND
        times 24-($-$$) nop
        times 24-($-$$) db 0xCC
