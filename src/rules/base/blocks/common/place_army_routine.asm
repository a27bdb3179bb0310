; PlaceArmyRoutine: the army a person is in. The person is the object whose
; address is stored at ecx; its place number (dword +0x9c) minus 87 is the
; army number. Gives the army when the game finds it and its validity test
; accepts it, else 0; also 0 for an empty slot and for a place number below
; 87 (a city, pass or port: the person is in no army).
; Called by the blocks of later writers.
; Entry: ecx the address of the slot holding the person. Result in eax;
; ecx and edx are not kept, the rest is.
; Assumes: 0x490e70 is a member of the scenario object taking the army number
; as one stack argument it removes; 0x47a630 is a member of the object it
; tests (ecx), without arguments, non-zero for a valid one.
;@ owner WriteCommonFunctions
;@ extern 0x490e70 0x47a630
;@ assumes 0x490e70 thiscall on the scenario object, one callee-removed argument; 0x47a630 thiscall on the tested object, no arguments
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e88c8
        mov eax, [ecx]
        test eax, eax
        jz .none
        mov eax, [eax+0x9c]
        sub eax, 87
        jl .none
        push eax
        mov ecx, SCENARIO
        call ARMY_BY_NUMBER
        test eax, eax
        jz .done
        push eax
        mov ecx, eax
        call IS_VALID
        test eax, eax
        pop eax
        jnz .done
.none:  xor eax, eax
.done:  ret
        times 56-($-$$) db 0xCC
