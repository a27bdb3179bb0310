; The season, fire, terrain and hunger rules of the per-turn morale update.
; Entry: esi the unit (TurnMoraleRoutine keeps it there); no arguments.
; eax, ecx and edx are not kept; the rest is.
; +0 season: s = (month - 1) / 3 from the game's calendar; in summer (s = 1)
; a unit whose y is at least `summer_y` (0x911cd0) loses the byte at
; `summer` (0x911cd7, the loss negated), in winter (s = 3) one whose y is at
; most `winter_y` (0x911cdc) loses the byte at `winter` (0x911ce3); through
; the game's morale routine, not shown.
; +0x48 fire and terrain: standing in fire, MoraleShowRoutine with the byte
; at `in_fire` (0x911cfd); on a terrain whose bit is set in the dword
; `terrains` (0x911d0f), MoraleShowRoutine with the byte at `landform`
; (0x911d1d).
; +0x80 hunger: MoraleShowRoutine (2q - 1) x the byte at `no_food`
; (0x911d43), q the answer of unit query 308, when the unit is short of
; food. The test at `food_test` (0x911d2b, 5 bytes, flags for the jle after
; it) is installed as 1 against the food (food is 0) and rewritten as the
; jump to hunger_test (0x9136c8), which compares 3 x the unit's consumption
; with its food.
; Assumes: 0x4824f0 is a member of the scenario object without arguments
; giving the month 1..12; the unit's method +0x4c answers non-zero in fire;
; unit queries (the number) go through the unit's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteArmyRules
;@ entry fire_and_terrain
;@ entry hunger
;@ extern 0x4824f0 0x4964f0
;@ value summer_y 0x28 4
;@ value summer 0x2f 1
;@ value winter_y 0x34 4
;@ value winter 0x3b 1
;@ value in_fire 0x55 1
;@ value terrains 0x67 4
;@ value landform 0x75 1
;@ site food_test 7
;@ value no_food 0x9b 1
;@ assumes 0x4824f0 thiscall on the scenario object giving the month; method +0x4c non-zero in fire; unit queries through routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/army/blocks/army.inc"
bits 32
org 0x911ca8
        mov ecx, SCENARIO
        call CALENDAR
        dec eax
        push 3
        pop ecx
        cdq
        idiv ecx
        movsx ecx, word [esi+UNIT_Y]
        cmp eax, 3
        je winter_test
        cmp eax, 1
        jne season_done
        times 0x26-($-$$) nop
summer_y equ $+2
        cmp ecx, strict dword 100
        jl season_done
summer  equ $+1
        push byte 0
        jmp short season_change
winter_test:
winter_y equ $+2
        cmp ecx, strict dword 99
        jg season_done
winter  equ $+1
        push byte 0
season_change:
        mov ecx, esi
        call MORALE_CHANGE
season_done:
        ret
        times 0x48-($-$$) int3
fire_and_terrain:
        mov ecx, esi
        mov eax, [esi]
        call [eax+M_IN_FIRE]
        test eax, eax
        jz terrain
        times 0x54-($-$$) nop
in_fire equ $+1
        push byte 0
        mov ecx, esi
        call MORALE_SHOW
terrain:
        mov ecx, [esi+UNIT_POS]
        call CELL_TERRAIN_ROUTINE
        push eax
terrains equ $+1
        mov ecx, strict dword 0
        call BIT_TEST_ROUTINE
        test eax, eax
        jz terrain_done
landform equ $+1
        push byte 0
        mov ecx, esi
        call MORALE_SHOW
terrain_done:
        ret
        times 0x80-($-$$) int3
hunger:
        push 1
        pop eax
food_test equ $
        cmp eax, [esi+UNIT_FOOD]
        db 0x66, 0x90                   ; nop, two bytes
        jle hunger_done
        mov ecx, esi
        mov eax, [esi]
        push 308
        call [eax+M_QUERY]
        add eax, eax
        dec eax                         ; 1 with query 308, else -1
no_food equ $+2
        imul eax, eax, byte 0
        push eax
        mov ecx, esi
        call MORALE_SHOW
hunger_done:
        ret
        times 168-($-$$) db 0xCC
