; Food a unit in the field eats per turn: soldiers x f x FOOD_RATE, halved
; when unit query 301 answers 1, plus horses x f x FOOD_RATE x HORSE_RATE,
; nothing for horses when query 303 answers 1 (the 0.5 and 0.0 of
; base_food_use); f is the factor the game's
; routine has just stored in its stack slot, and the result goes over it.
; Reached from the jump at 0x49d391 (after the game's fistp [esp+0xc]);
; goes back to 0x49d396 with every register as it came.
; Also holds turns_of_food (+0x70), called by the in-place code at 0x643f3d
; and 0x633592: ecx the unit; eax = food x 10 / max(1, the unit's food per
; turn from the game's consumption routine); ecx and edx are not kept, the
; rest is.
; Assumes: at 0x49d391 esi is the unit and [esp+0xc] holds the factor the
; game reads back as the food figure; unit queries (the number) go through
; routine-table slot 0x58 thiscall with one callee-removed argument;
; 0x49d2e0 is a member of 0x780b3cc taking the unit as one removed argument.
;@ owner WriteArmyRules
;@ entry turns_of_food
;@ extern 0x49d396 0x707a74 0x49d2e0
;@ assumes 0x49d391: esi the unit, [esp+0xc] the factor and the food figure; unit queries through routine-table slot 0x58 thiscall with one callee-removed argument; 0x49d2e0 thiscall on 0x780b3cc with the unit as one removed argument
%include "rules/army/blocks/army.inc"
%include "rules/army/blocks/food.inc"
bits 32
org 0x8ea8f8
        pushad
        unit_ration 301, 303, HALF, ZERO
        fmul dword [FOOD_RATE]
        fimul dword [esp+0x34]          ; the factor, above the saved registers and the two counts
        call FLOAT_TO_INT
        add esp, 8
        mov [esp+0x2c], eax
        popad
        jmp 0x49d396
        times 0x70-($-$$) int3
turns_of_food:
        push esi
        mov esi, ecx
        push ecx
        mov ecx, GAME_SUPPLY
        call CONSUMPTION
        push 1
        call AT_LEAST_ROUTINE           ; a unit that eats nothing has food for ever, not a fault
        xchg ecx, eax
        imul eax, [esi+UNIT_FOOD], 10
        cdq
        idiv ecx
        pop esi
        ret
        times 144-($-$$) db 0xCC
