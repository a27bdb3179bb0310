; The forced actions of the per-turn step (status_turn_step).
; +0 `return_home`: the game orders the unit back to its home base.
; +0x40 `forced_attack`: the game's unit AI picks an attack for the unit
; (status_ai_uncontrolled), its standing order kept as it was.
; Entry of both: ecx the unit. eax, ecx and edx are not kept, the rest is.
; Assumes: the game orders a unit home through a member of the unit
; (0x4a2f10, no stack arguments); a unit's standing order is the four dwords
; at +0x2c, which the AI may rewrite while it acts.
;@ owner WriteArmyStatusTable
;@ entry forced_attack
;@ extern 0x4a2f10 0x912d50
;@ assumes 0x4a2f10 orders the unit in ecx home; the standing order is the four dwords at +0x2c
%include "rules/army/blocks/status.inc"
bits 32
org 0x912b68
return_home:
        jmp ORDER_RETURN_HOME
        times 0x40-($-$$) db 0xCC
forced_attack:
        push esi
        mov esi, ecx
        push dword [esi+UNIT_ORDER+12]
        push dword [esi+UNIT_ORDER+8]
        push dword [esi+UNIT_ORDER+4]
        push dword [esi+UNIT_ORDER]
        call AI_UNCONTROLLED
        pop dword [esi+UNIT_ORDER]
        pop dword [esi+UNIT_ORDER+4]
        pop dword [esi+UNIT_ORDER+8]
        pop dword [esi+UNIT_ORDER+12]
        pop esi
        ret
        times 120-($-$$) db 0xCC
