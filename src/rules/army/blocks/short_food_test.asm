; Game code rewritten in place, 23 bytes: whether a unit is short of food,
; its turns of food (food x 10 / max(1, consumption), turns_of_food at
; 0x8ea968) compared with 3; the game's branch after the block takes the
; flags of that comparison.
; Assumes: at 0x633592 esi is the unit, ecx and edx are free, and the game
; branches on the flags of cmp eax, 3 after the block.
;@ owner WriteArmyRules
;@ assumes 0x633592: esi the unit, ecx and edx free; the game branches on cmp eax, 3 after the block
%include "rules/army/blocks/army.inc"
bits 32
org 0x633592
        mov ecx, esi
        call TURNS_OF_FOOD
        cmp eax, 3
        times 23-($-$$) nop
        times 23-($-$$) db 0xCC
