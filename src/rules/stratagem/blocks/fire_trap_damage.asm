; FireTrapDamageBlock: the additional damage of a fire trap from the
; writer's tables, in place of the game's own cases: entry +0 against units
; (FireTrapDamageA and A2), `buildings` against buildings (B and B2).
; Reached through the game's two seven-entry tables of case addresses
; (0x5b1828, 0x5b1848); both go on at 0x5b161f.
; Entry: eax the trap type 0..6. Leaves the value in eax and the second
; value in edx; keeps the rest.
; Assumes: the game's cases are entered with the trap type in eax and leave
; the two values in eax and edx for its code at 0x5b161f.
;@ owner WriteStratagemRules
;@ entry buildings
;@ extern 0x5b161f
;@ assumes the trap type in eax on entry; the game's code at 0x5b161f takes the value in eax and the second value in edx
%include "rules/stratagem/blocks/stratagem.inc"
bits 32
org 0x8ea088
        movzx edx, word [eax*2+FIRE_TRAP_DAMAGE_A2]
        movzx eax, word [eax*2+FIRE_TRAP_DAMAGE_A]
        jmp short .go
buildings:
        movzx edx, word [eax*2+FIRE_TRAP_DAMAGE_B2]
        movzx eax, word [eax*2+FIRE_TRAP_DAMAGE_B]
.go:    jmp 0x5b161f
        times 40-($-$$) db 0xCC
