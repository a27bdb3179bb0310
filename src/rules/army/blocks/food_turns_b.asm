; Turns of food, times 10, for two further game routines: +0 a transport
; (food x 10 / max(1, transport_ration / 2), the halving at `halving`,
; 0x8ec4b3, rewritten as 8B C0 when transports eat whole rations), +0x70 an
; army (food x 10 / max(1, army_ration)). The result is in eax.
; transport_ration (+0x09): int(soldiers x FOOD_RATE) + int(horses x
; HORSE_RATE x FOOD_RATE); ecx the unit, result in eax; ecx and edx are not
; kept, the rest is. Also called by transport_food_turns.
; Reached from the jumps at 0x649f75 (+0, back to 0x649f7d) and 0x64a033
; (+0x70, back to 0x64a03b).
; Assumes: at both hooks esi is the unit, the game takes the result from
; eax, and ecx and edx are free.
;@ owner WriteArmyRules
;@ entry transport_ration
;@ entry army_turns
;@ extern 0x649f7d 0x64a03b 0x707a74
;@ site halving 2
;@ assumes 0x649f75 and 0x64a033: esi the unit, the result read from eax, ecx and edx free
%include "rules/army/blocks/army.inc"
bits 32
org 0x8ec460
        mov ecx, esi
        call transport_ration
        jmp short halving
transport_ration:
        push esi
        mov esi, ecx
        call FOOD_HORSES
        push eax
        fild dword [esp]
        fmul dword [HORSE_RATE]
        fmul dword [FOOD_RATE]
        call FLOAT_TO_INT
        movzx ecx, word [esi+UNIT_SOLDIERS]
        mov [esp], ecx
        fild dword [esp]
        fmul dword [FOOD_RATE]
        mov [esp], eax
        call FLOAT_TO_INT
        pop ecx
        add eax, ecx
        pop esi
        ret
        times 0x53-($-$$) nop
halving:
        sar eax, 1
        push 1
        call AT_LEAST_ROUTINE
        xchg ecx, eax
        imul eax, [esi+UNIT_FOOD], 10
        cdq
        idiv ecx
        jmp 0x649f7d
        times 0x70-($-$$) int3
army_turns:
        mov ecx, esi
        call ARMY_RATION
        push 1
        call AT_LEAST_ROUTINE
        xchg ecx, eax
        imul eax, [esi+UNIT_FOOD], 10
        cdq
        idiv ecx
        jmp 0x64a03b
        times 192-($-$$) db 0xCC
