; The same for the game's consumption over 10 turns: 0x5f6470 with the
; number of turns at `turns` (0x8eb6b0, a byte the AI writer rewrites),
; times (1.0, plus HORSE_RATE while the unit's current kind is 4).
; Reached from the jump at 0x5ef0cd (after push ecx); goes back to 0x5ef0d2
; (pop ecx) with the figure in eax.
; Assumes: at 0x5ef0cc ecx is the unit.
;@ owner WriteArmyRules
;@ extern 0x5f6470 0x5ef0d2 0x707a74
;@ value turns 8 1
;@ assumes 0x5ef0cc: ecx the unit, pushed by the game's code before the jump
%include "rules/army/blocks/army.inc"
%include "rules/army/blocks/food.inc"
bits 32
org 0x8eb6a8
        push esi
        mov esi, [esp+4]
        mov ecx, esi
turns   equ $+1
        push byte 10
        call 0x5f6470
        horse_surcharge .done
.done:  pop esi
        jmp 0x5ef0d2
        times 64-($-$$) db 0xCC
