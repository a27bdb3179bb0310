; Game code rewritten in place, 43 bytes, in the game's route search: the
; test whether the search may enter the next position becomes route_step
; (0x912070), which closes positions during a supply search; a closed one
; is skipped at 0x5677a0, an open one entered from 0x567729 on, with every
; register as it came.
; Assumes: at 0x5676fe eax holds the position about to be entered; these 43
; bytes held the game's own test of it, whose refusal goes on at 0x5677a0.
;@ owner WriteArmyRules
;@ extern 0x5677a0
;@ assumes 0x5676fe: eax the position about to be entered; a refused position continues at 0x5677a0, an entered one at 0x567729
bits 32
org 0x5676fe
        push eax
        push ecx
        push edx
        mov ecx, eax
        call 0x912070
        test eax, eax
        pop edx
        pop ecx
        pop eax
        jnz 0x5677a0
        times 43-($-$$) nop
        times 43-($-$$) db 0xCC
