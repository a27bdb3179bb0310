; Loyalty drop of the office: the answer of the game's office test times L
; (2 as written); with the captive test on (`captive_test` a je instead of
; a jmp), only for a general whose +0xA0 is 5, else 0. Reached from the jump
; at 0x58e755; goes back to 0x58e75a, where the game adds eax to the drop.
; Assumes: eax holds the office test's answer and esi the general at 0x58e755.
;@ owner WritePoliticRules
;@ extern 0x58e75a
;@ site captive_test 1
;@ value drop 0x0d 1
;@ assumes eax the office test's answer and esi the general at 0x58e755
bits 32
org 0x8ebe48
        cmp dword [esi+0xA0], 5
captive_test:
        jmp short .multiply         ; 74 (je) with the captive test on
        xor eax, eax
.multiply:
drop    equ $+2
        imul eax, eax, strict byte 2
        jmp 0x58e75a
        times 24-($-$$) db 0xCC
