; Captive escape chance, in place in the game's escape code: the square of
; the first game value times the second, scaled by the ratio (percent), then
; divided by 100, and at least 1. The game goes on after the block with the
; chance in eax.
; Entry: eax the first value, ecx the second.
; Assumes: the game code before 0x582d0d leaves the two values in eax and
; ecx and reads the chance from eax at 0x582d30.
;@ owner WriteGeneralRules
;@ extern 0x8e8828 0x8e8ae0 0x582d30
;@ value ratio 7 4
;@ assumes eax and ecx hold the two values at 0x582d0d; the game reads the chance from eax at 0x582d30
%include "rules/general/blocks/general.inc"
bits 32
org 0x582d0d
        imul eax, eax
        imul eax, ecx
ratio   equ $+1
        push strict dword 60        ; written by the writer
        call PERCENT_ROUTINE
        push 1
        call PERCENT_ROUTINE        ; / 100
        push 1
        call AT_LEAST_ROUTINE
        jmp short 0x582d30
        times 35-($-$$) db 0xCC
