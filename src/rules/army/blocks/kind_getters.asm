; The game's land-kind and water-kind getters of a unit, rewritten in place
; (32 bytes): +0 (0x495480) and +0x10 (0x495490) go to the combined kinds
; of unit_kinds (0x9131e8 and 0x913208).
;@ owner WriteArmyRules
;@ entry water_kind
bits 32
org 0x495480
        jmp 0x9131e8
        times 0x10-($-$$) int3
water_kind:
        jmp 0x913208
        times 32-($-$$) db 0xCC
