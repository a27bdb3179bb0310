; Monthly public order of the office: n x S added to the city's public
; order, held to 0..100, n the answer of the office test for the city, the
; office `office` (63 as written) and S `amount` (2 as written).
; Called from the second slot of the patch at 0x590657 (0x59065c).
; Entry: ebx the city. eax, ecx and edx are not kept.
; Assumes: ebx holds the city at 0x59065c and its public order is the byte
; at +0x7C; the game shows no number for the change here.
;@ owner WritePoliticRules
;@ extern 0x49dab0
;@ value office 0x01 1
;@ value amount 0x0f 1
;@ assumes ebx the city at 0x59065c; public order the byte at +0x7C of the city
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8ecef8
office  equ $+1
        push strict byte 0x3F       ; written by the writer
        push ebx
        mov ecx, FACILITIES
        call FACILITY_TEST
amount  equ $+2
        imul eax, eax, strict byte 2
        movzx ecx, byte [ebx+0x7C]
        add eax, ecx
        push 0
        push 100
        call CLAMP_ROUTINE
        mov [ebx+0x7C], al
        ret
        times 48-($-$$) db 0xCC
