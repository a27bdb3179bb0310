; Every kind of metadata once: eax * rate, then a free slot, a second entry
; that tests an external routine's result, and a table.
;@ owner TestWriter
;@ entry second
;@ extern 0x401000 0x402000
;@ value rate 1 4
;@ slot hook
;@ site tail 5
;@ data table 8
;@ assumes eax holds the amount on entry
bits 32
org 0x900000
rate    equ $+1
        mov ecx, strict dword 7
        imul eax, ecx
hook:   jmp strict near $+5
        ret
second: call 0x401000
        test eax, eax
        jz no
tail:   jmp 0x402000
no:     ret
table:  db 1, 2, 3, 4, 5, 6, 7, 8
        times 48-($-$$) db 0xCC
