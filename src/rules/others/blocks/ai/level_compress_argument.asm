; Force levels compressed above 50: a value v of 50 or more counts as
; 31 + (v - 50) / 2 (arithmetic shift). This one compresses the stack
; argument the game's call at 0x5dfc1a takes, then goes on there.
; Reached by the jump at 0x5dfc15. Keeps every register.
; Assumes: [esp] at 0x5dfc15 is that argument, pushed just before.
;@ owner WriteAiRules
;@ extern 0x5dfc1a
;@ assumes [esp] at 0x5dfc15 the argument of the call at 0x5dfc1a
bits 32
org 0x8ebe60
        cmp dword [esp], 50
        jl .keep
        sub dword [esp], 50
        sar dword [esp], 1
        add dword [esp], 31
.keep:  jmp 0x5dfc1a
        times 24-($-$$) db 0xCC
