; CritCallPatch: a free jump slot, then the call of MoraleCritBlock, in
; place in the game's critical-rate routine after its relation bytes.
; WriteAuraRules fills the slot with a call (its code gets the sum in eax
; and the unit in esi and hands the sum back in eax).
; Entry: eax the critical-rate sum, esi the unit.
;@ owner WriteTacticsRules
;@ slot aura_slot
;@ assumes eax the sum and esi the unit at 0x5ae8b5; the game reads the rate from eax at 0x5ae8bf
bits 32
org 0x5ae8b5
aura_slot:
        jmp strict near $+5
        call 0x8eae48
        times 10-($-$$) db 0xCC
