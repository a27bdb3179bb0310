; Merit gain: the amount the game is adding becomes amount x rate / 100, and
; twice that for a general with skill 335.
; Reached from the jump at 0x4a6d62; goes on at 0x4a6d67 with the amount in eax.
; Entry: eax the merit amount, esi the general. Keeps every register but eax.
; Assumes: the five bytes the jump replaces only put the amount into eax, so
; nothing of them is repeated; the has-skill test is a member of the general
; that removes its one argument.
;@ owner WriteGeneralRules
;@ extern 0x8e8828 0x4890f0 0x4a6d67
;@ value rate 5 4
;@ assumes eax the merit amount and esi the general at 0x4a6d62; the five replaced bytes need no repeating
%include "rules/general/blocks/general.inc"
bits 32
org 0x8ebed8
        push esi
        push ebx
        push ecx
        push edx
rate    equ $+1
        push strict dword 100       ; written by the writer
        call PERCENT_ROUTINE
        mov ebx, eax
        push 335
        mov ecx, esi
        call HAS_SKILL
        test eax, eax
        jz .done
        add ebx, ebx
.done:  mov eax, ebx
        pop edx
        pop ecx
        pop ebx
        pop esi
        jmp 0x4a6d67
        times 64-($-$$) db 0xCC
