; Jumps into the middle of its own first instruction.
;@ owner TestWriter
bits 32
org 0x910000
        mov eax, 1
        jmp 0x910001
        times 16-($-$$) db 0xCC
