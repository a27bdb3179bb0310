; MapCellOfRoutine: the map cell of the packed position stored at an address.
; Entry: ecx the address of the position. Result in eax; ecx is left holding
; the position itself.
;@ owner WriteCommonFunctions
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8860
        mov ecx, [ecx]
        call MAP_CELL_ROUTINE
        ret
        times 16-($-$$) db 0xCC
