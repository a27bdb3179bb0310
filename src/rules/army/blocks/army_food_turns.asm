; Turns of food of an army, times 10, for the game's division that follows
; the hook: edi := food x 10 and eax := max(1, army_ration).
; army_ration (+0x16): int(soldiers x FOOD_RATE x (1.0, plus HORSE_RATE
; when the unit rides)); ecx the unit, result in eax; ecx and edx are not
; kept, the rest is. Also called by turns_of_food_b (0x8ec4d0).
; Reached from the jump at 0x647008; goes back to 0x64700d (mov ecx, eax;
; mov eax, edi; cdq; idiv ecx).
; Assumes: at 0x647008 esi is the unit and edi and eax are free for the
; division.
;@ owner WriteArmyRules
;@ entry army_ration
;@ extern 0x64700d 0x707a74
;@ assumes 0x647008: esi the unit, edi and eax taken by the division at 0x64700d
%include "rules/army/blocks/army.inc"
bits 32
org 0x8ea988
        mov ecx, esi
        call army_ration
        cmp eax, 1
        adc eax, 0                      ; at least 1
        imul edi, [esi+UNIT_FOOD], 10
        jmp 0x64700d
army_ration:
        push ecx
        call RIDES
        pop ecx
        movzx ecx, word [ecx+UNIT_SOLDIERS]
        push ecx
        fild dword [esp]
        fmul dword [FOOD_RATE]
        test eax, eax
        jz .plain
        fld st0                         ; x (1.0 + HORSE_RATE)
        fmul dword [HORSE_RATE]
        faddp st1
.plain:
        call FLOAT_TO_INT
        pop ecx
        ret
        times 64-($-$$) db 0xCC
