; Extra aura 2, called from the free slots at 0x8ea195 and 0x8ea1c1 (the
; tactics writer's critical-damage blocks for units and buildings): raises
; the critical damage by the value of the best slot-2 source around the
; attacking unit, in percent (damage x (100 + value) / 100); the host then
; applies its own multiplier. Keeps every register but eax.
; Assumes: at both slots eax holds the critical damage as an integer and
; esi the attacking unit.
;@ owner WriteAuraRules
;@ assumes eax the critical damage (integer) and esi the attacking unit at 0x8ea195 and 0x8ea1c1
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x912688
        push ecx
        push edx
        push eax
        push esi
        push 2
        call AURA_OF_UNIT
        add eax, 100
        xchg eax, [esp]                 ; the damage, the percentage as argument
        call PERCENT_ROUTINE
        pop edx
        pop ecx
        ret
        times 48-($-$$) db 0xCC
