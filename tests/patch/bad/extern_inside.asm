;@ owner T
;@ extern 0x900002
bits 32
org 0x900000
        ret
        times 4-($-$$) db 0xCC
