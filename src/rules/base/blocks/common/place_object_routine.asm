; PlaceObjectRoutine: the object of a place number: 0 to 86 the city, pass
; or port (the game's place look-up), 87 and above the army of number minus
; 87 (the game's army look-up). The look-up's answer is handed back as it is.
; Reached from the general rules' calls at 0x582ca8 and 0x582ddf and from the
; blocks of later writers.
; Entry: the place number as the one stack argument, which it removes.
; Result in eax; ecx and edx are not kept, the rest is.
; Assumes: both look-ups are members of the scenario object taking the
; number as one stack argument they remove.
;@ owner WriteCommonFunctions
;@ extern 0x490d00 0x490e70
;@ assumes 0x490d00 and 0x490e70 thiscall on the scenario object with one callee-removed argument
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8b00
        mov eax, [esp+4]
        mov ecx, SCENARIO
        sub eax, 87
        jge .army
        add eax, 87
        push eax
        call PLACE_BY_NUMBER
        ret 4
.army:  push eax
        call ARMY_BY_NUMBER
        ret 4
        times 40-($-$$) db 0xCC
