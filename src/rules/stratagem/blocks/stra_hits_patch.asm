; StraHitsPatch: the end of the game's stratagem success-rate code, in place.
; Stores the computed rate, then three free jump slots around the jump to the
; clamp (stra_hits_clamp), which comes back to `behind_clamp`.
; Reached by the game's code at 0x5af4a0 and by its three short jumps that
; land on `first_slot` (the rate already stored); the certain-success patch
; jumps to `behind_clamp`. Goes on with the game at 0x5af4b8.
; Entry: eax the computed rate; the rate lives at [esp+0x10] from here on.
; Slots: the aura writer fills `first_slot` and `second_slot` with jumps to
; code that adjusts [esp+0x10] and comes back behind the slot.
;@ owner WriteStratagemRules
;@ entry first_slot
;@ entry behind_clamp
;@ slot first_slot
;@ slot second_slot
;@ slot behind_clamp
;@ extern 0x8ea060 0x5af4b8
bits 32
org 0x5af4a0
        mov [esp+0x10], eax
first_slot:
        jmp strict near $+5
second_slot:
        jmp strict near $+5
        jmp 0x8ea060
behind_clamp:
        jmp strict near $+5
        times 24-($-$$) db 0xCC
