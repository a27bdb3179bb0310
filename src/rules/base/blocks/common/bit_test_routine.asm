; BitTestRoutine: 1 when bit n of the mask is set, else 0; n above 31 (or
; negative) gives 0. Called by the code blocks of later writers.
; Entry: ecx the mask; n as the one stack argument, which it removes.
; Result in eax; every other register is kept.
;@ owner WriteCommonFunctions
bits 32
org 0x8e8900
        mov eax, [esp+4]
        cmp eax, 31
        ja .zero
        bt ecx, eax
        sbb eax, eax
        neg eax
        ret 4
.zero:  xor eax, eax
        ret 4
        times 48-($-$$) db 0xCC
