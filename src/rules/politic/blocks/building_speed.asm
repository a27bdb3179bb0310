; Building speed: the game's building amount x S / 100 (S 100 as written).
; Reached from the jump at 0x5bb263; goes back to 0x5bb268.
; Entry: the game's registers at 0x5bb263. The five bytes the jump covers are
; copied into `covered` by the writer from the game (a call or jump there
; relocated), so the block first does what the game did.
; Assumes: after the covered instructions eax holds the building amount,
; which the game goes on with at 0x5bb268.
;@ owner WritePoliticRules
;@ extern 0x5bb268
;@ site covered 5
;@ value speed 9 4
;@ assumes the covered instructions at 0x5bb263 leave the building amount in eax
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8ebeb8
covered:
        times 5 nop                 ; the game's five bytes
        times 8-($-$$) nop
speed   equ $+1
        push strict dword 100       ; written by the writer
        call PERCENT_ROUTINE
        jmp 0x5bb268
        times 32-($-$$) db 0xCC
