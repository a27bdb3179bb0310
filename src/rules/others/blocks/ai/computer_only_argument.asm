; The stack argument of the game routine at 0x5c4d15 times the player test
; of the force in edi, so the routine takes it for a player's force only
; (0 for a computer's); then the routine goes on at 0x5c4d1a.
; Reached by the jump at 0x5c4d15. Keeps every register but eax.
; Assumes: the jump is the routine's first instruction ([esp+4] its
; argument) and the bytes it takes the place of need not be done; the
; player test is the force's
; routine-table slot 0x48 thiscall without arguments.
;@ owner WriteAiRules
;@ extern 0x5c4d1a
;@ assumes 0x5c4d15 the routine's first instruction, [esp+4] its argument; the replaced bytes need not be done; the player test routine-table slot 0x48 thiscall without arguments
%include "rules/others/blocks/others.inc"
bits 32
org 0x8eb6e8
        push ecx
        push edx
        mov ecx, edi
        mov eax, [ecx]
        call [eax+PLAYER_TEST]
        imul eax, [esp+12]
        mov [esp+12], eax
        pop edx
        pop ecx
        jmp 0x5c4d1a
        times 32-($-$$) db 0xCC
