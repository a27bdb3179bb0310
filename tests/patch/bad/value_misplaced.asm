;@ owner T
;@ value rate 2 4
bits 32
org 0x900000
rate    equ $+1
        mov eax, strict dword 0
        ret
        times 8-($-$$) db 0xCC
