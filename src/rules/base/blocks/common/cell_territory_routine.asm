; CellTerritoryRoutine: the number of the place whose territory holds a
; packed position's cell, bits 5-11 of the cell's second dword.
; Entry: ecx the packed position. Result in eax; every other register is kept.
;@ owner WriteCommonFunctions
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8880
        call MAP_CELL_ROUTINE
        mov eax, [eax+4]
        shr eax, 5
        and eax, 0x7f
        ret
        times 24-($-$$) db 0xCC
