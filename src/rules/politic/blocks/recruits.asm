; Barracks recruiting: after the game's computation (the covered call,
; copied here by the writer) the recruits x B / 100 where the game object at
; hand has 0 in its 16-bit field +0x8A plus its 32-bit field +0x86, else
; x N / 100 (150 and 100 as written). Goes back to 0x5c3715.
; Assumes: the covered five bytes at 0x5c3710 leave the recruits in eax and
; esi holds the game object.
;@ owner WritePoliticRules
;@ extern 0x5c3715
;@ site covered 5
;@ value big_city 0x17 4
;@ value normal_city 0x1e 4
;@ assumes the covered bytes at 0x5c3710 leave the recruits in eax; esi the object
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8ebe18
covered:
        times 5 nop                 ; the game's five bytes
        movzx ecx, word [esi+0x8A]
        add ecx, [esi+0x86]
        jnz .normal
        times 0x16-($-$$) nop
big_city equ $+1
        push strict dword 150       ; written by the writer
        jmp short .scale
.normal:
normal_city equ $+1
        push strict dword 100       ; written by the writer
.scale: call PERCENT_ROUTINE
        jmp 0x5c3715
        times 48-($-$$) db 0xCC
