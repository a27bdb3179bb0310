; Calls a game routine it does not declare, and jumps to another block's entry (allowed).
;@ owner TestWriter
bits 32
org 0x910020
        call 0x401000
        jmp 0x8e8ae0
        times 16-($-$$) db 0xCC
