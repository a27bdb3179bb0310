bits 32
org 0x900000
        ret
        times 4-($-$$) db 0xCC
