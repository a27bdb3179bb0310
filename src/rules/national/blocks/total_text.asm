; The total population in the game's place text: after the game's own call
; of 0x632d50, a second call of it with the place's total population (city
; plus rural), 7 and the caller's frame entry at +0x10 as arguments and
; 0xb2a in eax. Reached from the jump at 0x63303c; goes on at 0x633041,
; where the caller removes the arguments of its own call.
; Entry: esi the place, the replaced call's arguments on the stack. Keeps
; ebx, esi, edi and ebp.
; Assumes: esi holds the place at 0x63303c; 0x632d50 leaves its arguments
; to the caller and needs nothing in ecx.
;@ owner WritePopulationRules
;@ extern 0x632d50 0x633041
;@ assumes esi the place at 0x63303c; 0x632d50 takes (value, digits, frame entry) and 0xb2a-like codes in eax, caller-removed arguments
%include "rules/national/blocks/national.inc"
%define PLACE_TEXT 0x632d50
bits 32
org 0x910648
        call PLACE_TEXT                 ; the call the jump replaced
        push dword [esp+0x10]
        push 7
        mov ecx, esi
        call READ_CITY
        push eax
        mov ecx, esi
        call READ_RURAL
        add [esp], eax                  ; the total
        mov eax, 0xb2a
        call PLACE_TEXT
        add esp, 12
        jmp 0x633041
        times 56-($-$$) db 0xCC
