; IsStoredAmountSlot: 1 for the amount slots the game still keeps (1-8, 10
; and 11), 0 for every other number; slots 0 and 9 hold the populations.
; Called from the game's amount readers and from the tests at 0x47bda5 and
; 0x48da85.
; Entry: esi the slot number. Result in eax; every other register and the
; stack are kept.
;@ owner WritePopulationRules
bits 32
org 0x910018
        xor eax, eax
        cmp esi, 11
        ja .done
        test esi, esi
        jz .done
        cmp esi, 9
        je .done
        inc eax
.done:  ret
        times 24-($-$$) db 0xCC
