; Food a unit inside a base eats per turn: soldiers x FOOD_RATE_BASE,
; halved when unit query 302 answers 1, plus horses x FOOD_RATE_BASE x
; HORSE_RATE, nothing for horses when query 304 answers 1. The result goes
; over the game's own figure in its stack slot.
; Reached from the jump at 0x49d2a0 (after the game's fistp [esp+0x10]);
; goes back to 0x49d2a5 with every register as it came.
; Assumes: at 0x49d2a0 esi is the unit and the game reads the figure from
; [esp+0x10]; unit query 302/304 (the number) goes through
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteArmyRules
;@ extern 0x49d2a5 0x707a74
;@ data half 4
;@ data zero 4
;@ assumes 0x49d2a0: esi the unit, the food figure read from [esp+0x10]; unit queries through routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/army/blocks/army.inc"
%include "rules/army/blocks/food.inc"
bits 32
org 0x8ea870
        pushad
        unit_ration 302, 304, half, zero
        fmul dword [FOOD_RATE_BASE]
        call FLOAT_TO_INT
        add esp, 8
        mov [esp+0x30], eax             ; the game's slot, above the saved registers
        popad
        jmp 0x49d2a5
        times 0x78-($-$$) int3
half:   dd 0.5
zero:   dd 0.0
        times 136-($-$$) db 0xCC
