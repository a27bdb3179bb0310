; Game code rewritten in place, 21 bytes: the kind name of a unit of the
; water kinds (9 and above) on the game's panel, through unit_kind_name (0x9130e0) with water flag
; 1, in eax after the block.
; Assumes: at 0x642a6e esi is the unit and eax, ecx and edx are free.
;@ owner WriteArmyRules
;@ assumes 0x642a6e: esi the unit; the name read from eax after the block; eax, ecx, edx free
bits 32
org 0x642a6e
        push byte 1
        push esi
        call 0x9130e0
        times 21-($-$$) nop
        times 21-($-$$) db 0xCC
