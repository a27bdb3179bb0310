; GeneralPlaceMatchRoutine: 1 when the ruler of a place's force is in that
; place. The force record is found (0x490aa0) by the number the place's
; virtual slot at byte offset 0x40 gives; its field +4 is the ruler's general
; number, found with 0x490b00; the answer is 1 when the general's field +0x98
; equals the place number the game routine 0x491770 gives for the place.
; 0 when a look-up finds nothing.
; Called by the blocks of later writers.
; Entry: the place object as the one stack argument, which it removes.
; Result in eax; ecx and edx are not kept, the rest is.
; Assumes: the virtual slot is a member without arguments; 0x490aa0, 0x490b00
; and 0x491770 are members of the scenario object, each taking one stack
; argument it removes.
;@ owner WriteCommonFunctions
;@ extern 0x490aa0 0x490b00 0x491770
;@ assumes virtual slot 0x40 thiscall without arguments; 0x490aa0, 0x490b00, 0x491770 thiscall on the scenario object with one callee-removed argument
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8be0
        push esi
        mov esi, [esp+8]                ; the place
        mov ecx, esi
        mov eax, [esi]
        call [eax+0x40]                 ; force number
        push eax
        mov ecx, SCENARIO
        call FORCE_BY_NUMBER
        test eax, eax
        jz .done
        push dword [eax+4]              ; ruler's general number
        mov ecx, SCENARIO
        call GENERAL_BY_NUMBER
        test eax, eax
        jz .done
        push dword [eax+0x98]           ; where the ruler is
        push esi
        mov ecx, SCENARIO
        call PLACE_INDEX_OF
        pop ecx
        cmp eax, ecx
        sete al
        movzx eax, al
.done:  pop esi
        ret 4
        times 80-($-$$) db 0xCC
