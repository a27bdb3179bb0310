; Merchant presence of a city: a city with the trade property (0) always has
; a merchant, any other one when the game's chance test with P percent
; succeeds (25 as written); the city's word at +0xA4 becomes 0 (merchant) or
; 2 (none). Reached from the jump at 0x487911 in place of the game's jump
; to 0x47b730, where it goes on.
; Assumes: esi holds the city at 0x487911; 0x4721d0 answers non-zero with a
; chance of its one stack argument in percent and removes it.
;@ owner WritePoliticRules
;@ extern 0x47b730 0x4721d0 0x913840
;@ value chance 0x10 1
;@ assumes esi the city at 0x487911; 0x4721d0 a chance test removing its percent argument
%include "rules/politic/blocks/politic.inc"
%define PERCENT_TEST 0x4721d0
bits 32
org 0x9138e8
        push 0
        mov ecx, esi
        call CITY_PROPERTY
        test eax, eax
        jnz .merchant
        times 0x0F-($-$$) nop
chance  equ $+1
        push strict byte 25         ; written by the writer
        call PERCENT_TEST
        test eax, eax
        jz .none
.merchant:
        xor eax, eax
        jmp short .set
.none:  mov al, 2
.set:   mov [esi+0xA4], ax
        jmp 0x47b730
        times 48-($-$$) db 0xCC
