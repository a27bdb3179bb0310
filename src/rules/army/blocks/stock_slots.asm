; Game code rewritten in place, 64 bytes: +0 whether a unit's land kind
; (the getter 0x495480) is held in stock (the flags at 0x8e8384), 1 or 0;
; +0x20 for a unit that is no transport, both slots' quantities set from
; its soldiers (set_count, 0x9134d8, for slots 0 and 1).
; Entry: ecx the unit. Result in eax; ecx and edx are not kept.
;@ owner WriteArmyRules
;@ entry fill_slots
;@ extern 0x495480
%include "rules/army/blocks/army.inc"
%define SET_COUNT       0x9134d8
bits 32
org 0x4954a0
        call LAND_KIND
        cmp eax, 11
        ja .no
        movzx eax, byte [TROOP_IN_STOCK+eax]
        ret
.no:    xor eax, eax
        ret
        times 0x20-($-$$) int3
fill_slots:
        cmp dword [ecx+UNIT_TYPE], TRANSPORT
        je .done
        push ecx
        push 0
        call SET_COUNT
        pop ecx
        push 1
        call SET_COUNT
.done:  ret
        times 64-($-$$) db 0xCC
