; TacticHitsPatch: the success-rate sum of a tactic, in place in the game's
; tactic-success routine: ebx := bonus x max(0, level - threshold) + base[t],
; level the acting unit's aptitude level (0x496d70), base[t] byte t of
; TacticBaseHitsTable (0x8e8000). The abnormal-status path (AbnormalHitsBlock)
; comes back at after_zero with its bonus already in ebx. The game goes on
; after the 31 bytes with the sum in ebx.
; Entry: esi the acting unit, ebp the tactic number (0..31).
; Assumes: esi and ebp as above at 0x5af8e4; 0x496d70 is a member of the unit
; without arguments; the game reads the sum from ebx at 0x5afad3 and needs
; neither eax, ecx nor edx at 0x5af903.
;@ owner WriteTacticsRules
;@ entry after_zero
;@ extern 0x496d70
;@ value threshold 11 1
;@ value bonus 18 1
;@ assumes esi the acting unit and ebp the tactic number at 0x5af8e4; the sum stays in ebx up to 0x5afad3
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x5af8e4
        xor ebx, ebx
after_zero:
        mov ecx, esi
        call APTITUDE_LEVEL
threshold equ $+2
        sub eax, strict byte 1          ; written by the writer
        jle .base
        mov edx, eax
bonus   equ $+2
        imul edx, edx, strict byte 5    ; written by the writer
        add ebx, edx
.base:  movzx eax, byte [ebp+0x8e8000]
        add ebx, eax
        nop
        times 31-($-$$) db 0xCC
