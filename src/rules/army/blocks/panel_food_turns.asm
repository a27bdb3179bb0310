; Game code rewritten in place, 30 bytes: a unit's turns of food for the
; game's panel, food x 10 / max(1, its consumption per turn), through
; turns_of_food (0x8ea968). The game goes on after the block with the
; figure in eax.
; Assumes: at 0x643f3d esi is the unit, and ecx and edx are free.
;@ owner WriteArmyRules
;@ assumes 0x643f3d: esi the unit, the figure read from eax after the block; ecx and edx free
%include "rules/army/blocks/army.inc"
bits 32
org 0x643f3d
        mov ecx, esi
        call TURNS_OF_FOOD
        times 30-($-$$) nop
        times 30-($-$$) db 0xCC
