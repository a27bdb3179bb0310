; MapCellRoutine: the map cell of a packed position,
; 0x6fb0e68 + (first x 200 + second) x 20, where the first coordinate is the
; low 16 bits (signed) and the second the high 16 bits. No range check: see
; MapPosValidRoutine. Called by the other map routines and later writers.
; Entry: ecx the packed position. Result in eax; every other register is kept.
;@ owner WriteCommonFunctions
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8840
        push edx
        movsx eax, cx
        imul eax, eax, 200
        mov edx, ecx
        sar edx, 16
        add eax, edx
        lea eax, [eax+eax*4]
        lea eax, [eax*4+MAP_CELLS]
        pop edx
        ret
        times 32-($-$$) db 0xCC
