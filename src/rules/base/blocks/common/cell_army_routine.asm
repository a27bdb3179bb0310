; CellArmyRoutine: the army object on a packed position's cell: when the
; cell's occupant kind (bits 0-1 of its first dword) is 1, the army whose
; number is the cell's 16-bit field at +8, looked up by the game; else 0.
; Called by CountArmiesNearRoutine and the blocks of later writers.
; Entry: ecx the packed position. Result in eax; ecx and edx are not kept.
; Assumes: the army look-up 0x490e70 is a member of the scenario object
; (ecx) taking the army number as one stack argument, which it removes.
;@ owner WriteCommonFunctions
;@ extern 0x490e70
;@ assumes 0x490e70 is thiscall on the scenario object with the number as one callee-removed argument
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8a90
        call MAP_CELL_ROUTINE
        mov ecx, [eax]
        and ecx, 3
        cmp ecx, 1
        jne .none
        movzx eax, word [eax+8]
        push eax
        mov ecx, SCENARIO
        call ARMY_BY_NUMBER
        ret
.none:  xor eax, eax
        ret
        times 40-($-$$) db 0xCC
