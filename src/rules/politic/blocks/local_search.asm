; Search only the generals of one's own region: in place of the game's call
; at 0x5d1e09, the place whose number is the +0x98 of the object at hand
; (the scenario's place look-up); goes back to 0x5d1e0e with it in eax.
; Assumes: esi holds the object at 0x5d1e09 and the replaced call takes no
; stack arguments.
;@ owner WritePoliticRules
;@ extern 0x490d00 0x5d1e0e
;@ assumes esi the object at 0x5d1e09; the replaced call has no stack arguments
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8eb688
        push dword [esi+0x98]
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        jmp 0x5d1e0e
        times 32-($-$$) db 0xCC
