; Game code rewritten in place, 22 bytes: the name of the kind pair of the
; game record in esi on water (record_name, 0x913138, water flag 1), in eax
; after the block.
; Assumes: at 0x5feeda esi is the record and eax, ecx and edx are free.
;@ owner WriteArmyRules
;@ assumes 0x5feeda: esi the record; the name read from eax after the block; eax, ecx, edx free
bits 32
org 0x5feeda
        push byte 1
        push esi
        call 0x913138
        times 22-($-$$) nop
        times 22-($-$$) db 0xCC
