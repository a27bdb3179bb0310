; NibbleRangeRoutine: 1 when the argument lies in 0..15, else 0.
; Called by the blocks of later writers.
; Entry: one stack argument, which the caller removes (plain ret). Result in
; eax; every other register is kept.
;@ owner WriteCommonFunctions
bits 32
org 0x8e8bc8
        xor eax, eax
        cmp dword [esp+4], 15
        setbe al                        ; unsigned, so negatives give 0
        ret
        times 24-($-$$) db 0xCC
