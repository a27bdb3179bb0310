; A unit's troop kinds: +0 on land and +0x10 on water as the game keeps
; them (its first and second slot's kinds), +0x20 and +0x40 the combined
; kinds (combined_kind of its two slots); a transport (type 1) is 0 on land
; and 9 on water. The game's land-kind and water-kind getters (0x495480 and
; 0x495490) come to +0x20 and +0x40.
; Entry: ecx the unit; no arguments. Result in eax; ecx and edx are not
; kept, the rest is.
;@ owner WriteArmyRules
;@ entry plain_water
;@ entry combined_land
;@ entry combined_water
%include "rules/army/blocks/army.inc"
bits 32
org 0x9131c8
plain_land:
        xor eax, eax
        cmp dword [ecx+UNIT_TYPE], TRANSPORT
        je .done
        mov eax, [ecx+UNIT_KIND1]
.done:  ret
        times 0x10-($-$$) int3
plain_water:
        push FIRST_SHIP
        pop eax
        cmp dword [ecx+UNIT_TYPE], TRANSPORT
        je .done
        mov eax, [ecx+UNIT_KIND2]
.done:  ret
        times 0x20-($-$$) int3
combined_land:
        xor eax, eax
        cmp dword [ecx+UNIT_TYPE], TRANSPORT
        je .done
        push 0
        push dword [ecx+UNIT_KIND1]
        push dword [ecx+UNIT_KIND2]
        call COMBINED_KIND
.done:  ret
        times 0x40-($-$$) int3
combined_water:
        push FIRST_SHIP
        pop eax
        cmp dword [ecx+UNIT_TYPE], TRANSPORT
        je .done
        push 1
        push dword [ecx+UNIT_KIND1]
        push dword [ecx+UNIT_KIND2]
        call COMBINED_KIND
.done:  ret
        times 96-($-$$) db 0xCC
