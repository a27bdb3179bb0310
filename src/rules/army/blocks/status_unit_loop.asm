; The unit loop of the game's per-turn pass, rewritten in place: every unit
; of its list goes through status_unit_step, which runs the per-turn unit
; step for it.
; Assumes: at 0x59a11e the pass walks a list of unit numbers (dwords) from
; esi to its end in edi, which the code after 0x59a148 does not read, and
; keeps nothing in eax, ecx and edx.
;@ owner WriteArmyStatusTable
;@ extern 0x912d90 0x59a148
;@ assumes the pass holds its list of unit numbers in esi .. edi at 0x59a11e and goes on at 0x59a148
%include "rules/army/blocks/status.inc"
bits 32
org 0x59a11e
unit_loop:
.next:  cmp esi, edi
        jae .done
        mov eax, [esi]
        call UNIT_STEP_BY_NUMBER
        add esi, 4
        jmp short .next
.done:  jmp 0x59a148
        times 42-($-$$) db 0xCC
