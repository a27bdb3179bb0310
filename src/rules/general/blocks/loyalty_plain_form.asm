; Loyalty decrease, plain form (the form the game ships with, its draw range
; made a parameter): the decrease is the sum of two draws in range L + 1,
; L the base limit. In place in the game's loyalty routine; the game goes on
; after the 75 bytes with the decrease in eax.
; The two range operands sit at +0x1a and +0x3d, where the writer puts L + 1;
; the no-ops keep them there.
; Entry: nothing beyond the stack. Keeps every register but eax, ecx and edx.
; Assumes: 0x472150 returns a draw 0 .. argument - 1 (its argument cleanup
; does not matter: the stack is restored from ebp), and the game reads the
; decrease from eax at 0x58e7a7.
;@ owner WriteGeneralRules
;@ extern 0x472150
;@ value first_range 0x1a 1
;@ value second_range 0x3d 1
;@ assumes the game reads the decrease from eax at 0x58e7a7; 0x472150 draws 0 .. argument - 1
%include "rules/general/blocks/general.inc"
bits 32
org 0x58e75c
        push ebx
        push ebp
        mov ebp, esp
        times 0x19-($-$$) nop
first_range equ $+1
        push strict byte 5          ; written by the writer
        call RANDOM_RANGE
        mov esp, ebp
        mov ebx, eax
        times 0x3c-($-$$) nop
second_range equ $+1
        push strict byte 5          ; written by the writer
        call RANDOM_RANGE
        mov esp, ebp
        add eax, ebx
        pop ebp
        pop ebx
        times 75-($-$$) nop
        times 75-($-$$) db 0xCC
