; Research time shorter, in place: time - time x vv / 100, at least 1, vv
; `cut` (20 as written); the game goes on at 0x5d7ef8 with the time in eax.
; Assumes: eax holds the research time at 0x5d7ee7 (the game's office test
; before decides whether this code runs) and is read from eax at 0x5d7ef8.
;@ owner WritePoliticRules
;@ extern 0x5d7ef8
;@ value cut 0x03 1
;@ assumes eax holds the research time at 0x5d7ee7 and 0x5d7ef8
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x5d7ee7
        mov ecx, eax
cut     equ $+1
        push strict byte 20         ; written by the writer
        call PERCENT_ROUTINE
        sub ecx, eax
        jnz .kept
        inc ecx
.kept:  xchg eax, ecx
        jmp short 0x5d7ef8
        times 17-($-$$) db 0xCC
