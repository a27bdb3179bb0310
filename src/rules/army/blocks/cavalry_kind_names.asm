; Kind names with combined cavalry: the name of a kind pair is the
; variant's name slot (0x912fc0 + 8v) when the combined kind is 4 while the
; switch is on, else the game's own name of the combined kind (its name
; table 0x8a5b60, a text address per kind).
; +0 pair_name: stack arguments a (second kind), b (first kind), water.
; +0x50 unit_kind_name: arguments the unit, water (its slots +0x50, +0x48).
; +0x68 unit_name: argument the unit; its name on land.
; +0x88 planned_name: arguments the sortie dialog, water (+0x1a8, +0x1a4).
; +0xa8 record_name: arguments a game record, water (+0x1a0, +0x19c).
; +0x118 first_second_name: arguments the first and the second kind.
; +0xc8 move_stock_slot, for stock_move: ecx the object of the game's
; routine 0x4962f0, arguments a kind and an amount: 0x4962f0 with (kind,
; kind, amount) when the kind is held in stock (the flags at 0x8e8384).
; All remove their arguments and give the text address in eax; ecx and edx
; are not kept, the rest is.
; Assumes: the game's kind names are the text addresses at 0x8a5b60 + 4k;
; 0x4962f0 removes its three arguments.
;@ owner WriteArmyRules
;@ entry unit_kind_name
;@ entry unit_name
;@ entry planned_name
;@ entry record_name
;@ entry first_second_name
;@ entry move_stock_slot
;@ extern 0x4962f0
;@ assumes the game's kind names are text addresses at 0x8a5b60 + 4 x kind; 0x4962f0 thiscall with three removed arguments
%include "rules/army/blocks/army.inc"
%macro NAME_OF_FIELDS 3                 ; second field, first field, way out (ret n)
        mov ecx, [esp+4]
        push dword [esp+8]              ; water
        push dword [ecx+%2]
        push dword [ecx+%1]
        call pair_name
        ret %3
%endmacro
bits 32
org 0x913090
pair_name:
        push dword [esp+12]
        push dword [esp+12]
        push dword [esp+12]
        call COMBINED_KIND
        cmp eax, HORSE
        jne .game
        cmp dword [COMBINED_SWITCH+1], 0
        je .game
        lea eax, [CAVALRY_NAMES+edx*8]
        ret 12
.game:  mov eax, [GAME_KIND_NAMES+eax*4]
        ret 12
        times 0x50-($-$$) int3
unit_kind_name:
        NAME_OF_FIELDS UNIT_KIND2, UNIT_KIND1, 8
        times 0x68-($-$$) int3
unit_name:
        push 0
        push dword [esp+8]
        call unit_kind_name
        ret 4
        times 0x88-($-$$) int3
planned_name:
        NAME_OF_FIELDS PLANNED_SECOND, PLANNED_FIRST, 8
        times 0xa8-($-$$) int3
record_name:
        NAME_OF_FIELDS RECORD_SECOND, RECORD_FIRST, 8
        times 0xc8-($-$$) int3
move_stock_slot:
        mov eax, [esp+4]
        cmp eax, 11
        ja .skip
        cmp byte [TROOP_IN_STOCK+eax], 0
        je .skip
        push dword [esp+8]
        push eax
        push eax
        call 0x4962f0
.skip:  ret 8
        times 0x118-($-$$) int3
first_second_name:
        push 0
        push dword [esp+8]              ; b, the first
        push dword [esp+16]             ; a, the second
        call pair_name
        ret 8
        times 312-($-$$) db 0xCC
