; The game's consumption of a unit (0x5f6470, which the hooked call made)
; times (1.0, plus HORSE_RATE while the unit's current kind is 4).
; Reached from the jump at 0x5efccb, which replaced the game's call of
; 0x5f6470; goes back to 0x5efcd0 with the figure in eax.
; Assumes: at 0x5efccb the call's arguments are pushed and ecx is the unit,
; which is also in esi.
;@ owner WriteArmyRules
;@ extern 0x5f6470 0x5efcd0 0x707a74
;@ assumes 0x5efccb: the game's call of 0x5f6470 set up, ecx and esi the unit
%include "rules/army/blocks/army.inc"
%include "rules/army/blocks/food.inc"
bits 32
org 0x8eaa08
        call 0x5f6470
        horse_surcharge .done
.done:  jmp 0x5efcd0
        times 40-($-$$) db 0xCC
