; TerritoryPlaceRoutine: looks up the place whose territory holds the
; object's packed position (+0x3c) and, when the game's validity test accepts
; it, gives the answer of the game routine 0x495c20 on the object with that
; place; 0 when there is no valid place.
; Called by the blocks of later writers (0 there means enemy territory).
; Entry: ecx the object. Result in eax; ecx and edx are not kept, the rest is.
; Assumes: 0x490d00 is a member of the scenario object taking the place number
; as one stack argument it removes; 0x47a630 a member of the tested object
; without arguments; 0x495c20 a member of the object taking the place object
; as one stack argument it removes.
;@ owner WriteCommonFunctions
;@ extern 0x490d00 0x47a630 0x495c20
;@ assumes 0x490d00 and 0x495c20 thiscall with one callee-removed argument; 0x47a630 thiscall on the tested object
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8a20
        push esi
        mov esi, ecx
        mov ecx, [esi+0x3c]
        call CELL_TERRITORY_ROUTINE
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .done
        push eax                        ; the place, kept for the last call
        mov ecx, eax
        call IS_VALID
        pop edx
        test eax, eax
        jz .done
        push edx
        mov ecx, esi
        call 0x495c20
.done:  pop esi
        ret
        times 56-($-$$) db 0xCC
