;@ owner T
bits 32
org 0x900000
        mov eax, 1
        ret
        times 4-($-$$) db 0xCC
