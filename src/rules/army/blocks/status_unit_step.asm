; The game's per-turn unit step (the routine that holds the hook at
; 0x599b9e) for one unit, as the rewritten unit loop at 0x59a11e calls it.
; +0 `step_one`: ecx the unit; nothing for a unit the game's validity test
; refuses. +0x10 `step_by_number`: eax the unit number; nothing when the
; game has no such unit.
; eax, ecx and edx are not kept, the rest is.
; Assumes: the per-turn step is a member of the unit (0x599b40, no stack
; arguments).
;@ owner WriteArmyStatusTable
;@ entry step_by_number
;@ extern 0x47a630 0x599b40 0x490e70
;@ assumes the per-turn unit step is 0x599b40, a member of the unit without stack arguments
%include "rules/army/blocks/status.inc"
bits 32
org 0x912d80
step_one:
        push ecx
        call IS_VALID
        pop ecx
        test eax, eax
        jnz UNIT_TURN_STEP
        ret
        times 0x10-($-$$) db 0xCC
step_by_number:
        push eax
        mov ecx, SCENARIO
        call ARMY_BY_NUMBER
        xchg ecx, eax
        jecxz .none
        jmp short step_one
.none:  ret
        times 40-($-$$) db 0xCC
