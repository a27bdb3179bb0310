; Loyalty decrease, charm form: a decrease happens only when the game's
; percent test passes with (150 - c) / 2 percent, c the ruler's charm (32 bits
; at +0x179 of the routine's object); a negative percentage means none. The
; decrease is a draw in range L plus 1, plus (4 - v) / 2 with v the general's
; value at +0xf0. In place in the game's loyalty routine, over the plain
; form; the game goes on after the 75 bytes with the decrease in eax.
; The range operand L sits at +0x3c, where the writer puts it.
; Entry: edi the routine's object, esi the general. Keeps every register but
; eax, ecx and edx.
; Assumes: edi and esi as above at 0x58e75c; 0x4721d0 answers non-zero with a
; chance of its argument in percent and 0x472150 draws 0 .. argument - 1
; (their argument cleanup does not matter: the stack is restored from ebp);
; the game reads the decrease from eax at 0x58e7a7.
;@ owner WriteGeneralRules
;@ extern 0x4721d0 0x472150
;@ value range 0x3c 1
;@ assumes edi the routine's object (charm at +0x179) and esi the general at 0x58e75c; the game reads the decrease from eax at 0x58e7a7
%include "rules/general/blocks/general.inc"
bits 32
org 0x58e75c
        push ebx
        push ebp
        mov ebp, esp
        xor ebx, ebx
        mov eax, 150
        sub eax, [edi+0x179]
        js .done
        sar eax, 1
        push eax
        call PERCENT_TEST
        mov esp, ebp
        test eax, eax
        jz .done
        push 4
        pop eax
        sub eax, [esi+0xf0]
        cdq
        sub eax, edx                ; rounds toward zero
        sar eax, 1
        lea ebx, [eax+1]
        times 0x3b-($-$$) nop
range   equ $+1
        push strict byte 4          ; written by the writer
        call RANDOM_RANGE
        mov esp, ebp
        add ebx, eax
.done:  mov eax, ebx
        pop ebp
        pop ebx
        times 75-($-$$) nop
        times 75-($-$$) db 0xCC
