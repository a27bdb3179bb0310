; Two values a writer could not fill safely: one on an operand NASM made a
; byte, one in the middle of a dword operand.
;@ owner TestWriter
;@ value rate 1 4
;@ value part 5 1
bits 32
org 0x910050
rate    equ $+1
        push 100
        pop eax
part    equ $+2
        mov ecx, strict dword 7
        ret
        times 16-($-$$) db 0xCC
