; argument x 100 / divisor, signed, with the product in 64 bits so that it
; cannot overflow before the division. A divisor of 0 gives 0 rather than a
; division fault in the game.
; Called at 0x5097c3 and 0x5097eb (push eax; call). Entry: ecx the divisor,
; the value as the one stack argument, removed. Result in eax, the remainder
; in edx; ecx and the rest are kept.
;@ owner WriteFixedPatches
bits 32
org 0x8ec410
        mov eax, [esp+4]
        jecxz .zero
        push 100
        pop edx
        imul edx                        ; edx:eax = value x 100
        idiv ecx
        ret 4
.zero:  xor eax, eax
        ret 4
        times 24-($-$$) db 0xCC
