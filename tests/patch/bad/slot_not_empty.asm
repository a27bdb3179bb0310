;@ owner T
;@ slot s
bits 32
org 0x900000
s:      jmp 0x900010
        ret
        times 32-($-$$) db 0xCC
