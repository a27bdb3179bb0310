; Merchant trade limit: the game's amount of one trade in troops or food,
; at most L (50000 as written), 2 x L for a general with skill 274.
; Reached from the jump at 0x5ca905 in place of the game's call of
; 0x5ca5f0, which it makes; goes back to 0x5ca90a with the amount in eax.
; Assumes: the trading general is in edi at 0x5ca905 and the call there
; takes no stack arguments of its own beyond what the game pushed.
;@ owner WritePoliticRules
;@ extern 0x5ca5f0 0x5ca90a 0x4890f0
;@ value limit 0x22 4
;@ assumes edi holds the trading general at 0x5ca905
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8eb630
        call 0x5ca5f0
        push eax
        mov ecx, edi
        push strict dword 274
        call HAS_SKILL
        times 0x21-($-$$) nop
limit   equ $+1
        mov ecx, strict dword 50000 ; written by the writer
        test eax, eax
        jz .single
        add ecx, ecx
.single:
        pop eax
        cmp eax, ecx
        jle .done
        mov eax, ecx
.done:  jmp 0x5ca90a
        times 64-($-$$) db 0xCC
