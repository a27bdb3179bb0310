; The combined-cavalry switch and the combined kind of a pair of kinds.
; +0 the switch: the dword `enabled` (0x912fe1), 1 while combined cavalry
;  is on (as installed), else 0.
; +8 combined_kind: stack arguments a (the second slot's kind), b (the
;  first slot's), water (1 for the kind on water), removed; eax the kind,
;  edx the variant. Switch off: kind b on land and a on water, variant b.
;  Switch on: on land 4 when a or b is 4, else b; on water the larger of a
;  and 9; the variant b, but 0 when b is 4.
; +0x70 and +0x90: the kind on land and on water of the planned unit of the
;  sortie dialog given as the one stack argument (its planned kinds at
;  +0x1a4 and +0x1a8), removed; eax the kind.
; ecx and edx are not kept; the rest is.
;@ owner WriteArmyRules
;@ value enabled 0x01 4
;@ entry combined_kind
;@ entry planned_land
;@ entry planned_water
%include "rules/army/blocks/army.inc"
bits 32
org 0x912fe0
enabled equ $+1
        mov eax, strict dword 1
        ret
        times 8-($-$$) int3
combined_kind:
        mov ecx, [esp+4]                ; a
        mov edx, [esp+8]                ; b
        mov eax, edx
        cmp dword [enabled], 0
        jne switched_on
        cmp dword [esp+12], 0
        je kind_done
        mov eax, ecx
        jmp short kind_done
switched_on:
        cmp edx, HORSE
        jne variant_known
        xor edx, edx                    ; the horse itself is no variant
variant_known:
        cmp dword [esp+12], 0
        jne on_water
        cmp ecx, HORSE
        je is_cavalry
        cmp eax, HORSE
        jne kind_done
is_cavalry:
        mov eax, HORSE
        jmp short kind_done
on_water:
        mov eax, FIRST_SHIP
        cmp ecx, eax
        jle kind_done
        mov eax, ecx
kind_done:
        ret 12
        times 0x70-($-$$) int3
planned_land:
        xor eax, eax
        jmp short planned
        times 0x90-($-$$) int3
planned_water:
        xor eax, eax
        inc eax
planned:
        mov ecx, [esp+4]
        push eax
        push dword [ecx+PLANNED_FIRST]
        push dword [ecx+PLANNED_SECOND]
        call combined_kind
        ret 4
        times 176-($-$$) db 0xCC
