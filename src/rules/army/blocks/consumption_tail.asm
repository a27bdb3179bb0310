; Game code rewritten in place, 24 bytes: the tail of the game's
; consumption routine (0x5f6470, a member of the unit taking the number of
; turns), int(soldiers x FOOD_RATE) x turns, returned in eax.
; Assumes: at 0x5f6483 eax holds the unit's soldiers and edi the turns,
; and the routine ends here with pop edi, pop esi and ret 4.
;@ owner WriteArmyRules
;@ extern 0x707a74
;@ assumes 0x5f6483: eax the soldiers, edi the turns; the routine returns here through pop edi, pop esi, ret 4
%include "rules/army/blocks/army.inc"
bits 32
org 0x5f6483
        push eax
        fild dword [esp]
        fmul dword [FOOD_RATE]
        call FLOAT_TO_INT
        pop ecx
        imul eax, edi
        pop edi
        pop esi
        ret 4
        times 24-($-$$) db 0xCC
