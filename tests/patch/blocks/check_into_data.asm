; Falls into its table and branches into it.
;@ owner TestWriter
;@ data table 4
bits 32
org 0x910030
        jz table
        inc eax
table:  dd 0x12345678
        times 16-($-$$) db 0xCC
