; Force levels compressed above 50 as the other block does it, here for the
; force value at +0x8 of the object in esi, which is then compared with the
; frame slot [esp+0x40]; the game goes on at 0x5dfa66 with the flags of that
; comparison and eax the compressed value.
; Reached by the jump at 0x5dfa61 (after the site's xor eax, eax).
;@ owner WriteAiRules
;@ extern 0x5dfa66
bits 32
org 0x8ebe78
        mov eax, [esi+8]
        cmp eax, 50
        jl .compare
        sub eax, 50
        sar eax, 1
        add eax, 31
.compare:
        cmp eax, [esp+0x40]
        jmp 0x5dfa66
        times 32-($-$$) db 0xCC
