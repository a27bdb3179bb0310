;@ owner T
;@ valu x 0 4
bits 32
org 0x900000
x:      ret
        times 4-($-$$) db 0xCC
