; Its loop falls through into the padding when the count runs out.
;@ owner TestWriter
bits 32
org 0x910010
top:    dec eax
        jnz top
        times 16-($-$$) db 0xCC
