; PercentRoutine: value x percent / 100, signed, truncated toward zero.
; Called by the code blocks of later writers.
; Entry: eax the value; the percent as the one stack argument, which it
; removes. The product is 32-bit, as in the game's own arithmetic, so the
; division can never fault. Result in eax; keeps ecx, edx and the rest.
;@ owner WriteCommonFunctions
bits 32
org 0x8e8828
        push ecx
        push edx
        imul eax, [esp+12]
        cdq
        push 100
        pop ecx
        idiv ecx
        pop edx
        pop ecx
        ret 4
        times 24-($-$$) db 0xCC
