; Training effect: the game's training value x T / 100 (100 as written),
; then the covered five bytes (copied here by the writer). Reached from the
; jump at 0x5c401f; goes back to 0x5c4024.
; Assumes: eax holds the training value at 0x5c401f.
;@ owner WritePoliticRules
;@ extern 0x5c4024
;@ value rate 1 4
;@ site covered 5
;@ assumes eax holds the training value at 0x5c401f
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8ebe00
rate    equ $+1
        push strict dword 100       ; written by the writer
        call PERCENT_ROUTINE
covered:
        times 5 nop                 ; the game's five bytes
        jmp 0x5c4024
        times 24-($-$$) db 0xCC
