; Extra aura 1, called from the free slot at 0x5ae8b5 (the tactics writer's
; critical-rate code): adds the value of the best slot-1 source around the
; attacking unit to the critical rate. Keeps every register but eax.
; Assumes: at 0x5ae8b5 eax holds the critical-rate sum and esi the
; attacking unit.
;@ owner WriteAuraRules
;@ assumes eax the critical-rate sum and esi the attacking unit at 0x5ae8b5
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x912660
        push ecx
        push edx
        push eax
        push esi
        push 1
        call AURA_OF_UNIT
        pop ecx
        add eax, ecx
        pop edx
        pop ecx
        ret
        times 40-($-$$) db 0xCC
