; The critical-hit picture number with the expanded pictures: a number above
; 191 lies 235 lower in the game's table; others pass unchanged.
; Reached by the jump at 0x480349, which takes the place of the game
; routine's ret 4: eax the picture number; ends that routine (ret 4).
;@ owner WriteOthersRules
bits 32
org 0x8ea808
        cmp eax, 191
        jle .keep
        sub eax, 235
.keep:  ret 4
        times 24-($-$$) db 0xCC
