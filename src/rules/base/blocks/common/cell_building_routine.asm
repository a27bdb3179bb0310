; CellBuildingRoutine: for a packed position whose cell holds a building
; (occupant kind 2 in bits 0-1 of the first dword), the first dword of that
; building's entry in the table at 0x46483b4 (128 bytes per entry, the
; number in the cell's 16-bit field at +8); else 0.
; Called by the blocks of later writers.
; Entry: ecx the packed position. Result in eax; ecx is not kept, the rest is.
;@ owner WriteCommonFunctions
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8ab8
        call MAP_CELL_ROUTINE
        mov ecx, [eax]
        and ecx, 3
        cmp ecx, 2
        jne .none
        movzx eax, word [eax+8]
        shl eax, 7
        mov eax, [eax+BUILDINGS]
        ret
.none:  xor eax, eax
        ret
        times 40-($-$$) db 0xCC
