; Works cheaper, in place: the 16-bit cost at +0xC4 of the object lowered
; by cost x vv / 100 (never below 0, as vv is at most 100), vv `cut` (20 as
; written); the game goes on at 0x49db9d.
; Assumes: esi holds the object at 0x49db7f (the game's office test before
; decides whether this code runs); eax and ecx are free there.
;@ owner WritePoliticRules
;@ extern 0x49db9d
;@ value cut 0x0a 1
;@ assumes esi the object at 0x49db7f, eax and ecx free there
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x49db7f
        movzx eax, word [esi+0xC4]
        nop
        nop
cut     equ $+1
        push strict byte 20         ; written by the writer
        call PERCENT_ROUTINE
        sub [esi+0xC4], ax
        jmp short 0x49db9d
        times 30-($-$$) db 0xCC
