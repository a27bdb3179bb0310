; Computer units that may act again in the same turn: after the game's
; routine 0x5ad980 (the call the hook took the place of), a non-zero answer
; sends the game's unit loop back to 0x5746a0, otherwise it goes on at
; 0x5746c5.
; Reached by the jump at 0x5746c0.
;@ owner WriteAiRules
;@ extern 0x5ad980 0x5746a0 0x5746c5
bits 32
org 0x8eb670
        call 0x5ad980
        test eax, eax
        jnz 0x5746a0
        jmp 0x5746c5
        times 24-($-$$) db 0xCC
