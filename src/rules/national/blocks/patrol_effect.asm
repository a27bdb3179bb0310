; The patrol effect, rewritten in place in the game's patrol code: the value
; the code holds times v (value slot `multiplier`, in per cent) / 2800,
; signed, so that 100 gives the game's own effect / 28.
; Written on every Apply; the game's code goes on behind it.
; Entry: eax the value. Result in eax; keeps every other register.
; Assumes: the game's patrol code holds the value in eax at 0x5cba83 and
; reads the effect from eax behind the 21 bytes.
;@ owner WritePopulationRules
;@ value multiplier 0x02 4
;@ assumes the patrol value in eax at 0x5cba83 and the effect read from eax at 0x5cba98
bits 32
org 0x5cba83
multiplier equ $+2
        imul eax, eax, strict dword 100 ; written by the writer
        push ecx
        push edx
        mov ecx, 2800
        cdq
        idiv ecx
        pop edx
        pop ecx
        nop                             ; to the patch's length
        nop
        nop
        times 21-($-$$) db 0xCC
