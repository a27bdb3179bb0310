; Game code rewritten in place, 20 bytes: the kind name of a unit of the
; land kinds (up to 8) on the game's panel, through unit_kind_name (0x9130e0) with water flag
; 0, in eax after the block.
; Assumes: at 0x642941 esi is the unit and eax, ecx and edx are free.
;@ owner WriteArmyRules
;@ assumes 0x642941: esi the unit; the name read from eax after the block; eax, ecx, edx free
bits 32
org 0x642941
        push byte 0
        push esi
        call 0x9130e0
        times 20-($-$$) nop
        times 20-($-$$) db 0xCC
