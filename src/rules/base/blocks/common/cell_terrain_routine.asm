; CellTerrainRoutine: the terrain (0..31) of a packed position's cell, bits
; 0-4 of the cell's second dword.
; Entry: ecx the packed position. Result in eax; every other register is kept.
;@ owner WriteCommonFunctions
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8870
        call MAP_CELL_ROUTINE
        mov eax, [eax+4]
        and eax, 0x1f
        ret
        times 16-($-$$) db 0xCC
