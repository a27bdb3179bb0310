; The game's unit AI for a unit whose status makes it uncontrollable: bit 0
; of its status's mask is cleared for the duration of the call, so the
; game's control checks (status_restrictions_a) let the AI act for it.
; Entry: ecx the unit. eax, ecx and edx are not kept, the rest is.
; Assumes: the game's AI for one unit is a member of the unit (0x5a1e40, no
; stack arguments).
;@ owner WriteArmyStatusTable
;@ extern 0x5a1e40
;@ assumes 0x5a1e40 is the AI of the unit in ecx, no stack arguments
%include "rules/army/blocks/status.inc"
bits 32
org 0x912d50
        push ebx
        mov eax, [ecx+UNIT_STATUS]
        cmp eax, STATUS_LAST
        jbe .known
        xor eax, eax
.known: lea ebx, [eax*4+STATUS_MASKS]
        push dword [ebx]
        and dword [ebx], ~1
        call UNIT_AI
        pop dword [ebx]
        pop ebx
        ret
        times 48-($-$$) db 0xCC
