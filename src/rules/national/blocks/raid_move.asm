; A raid's move of rural population: the amount is taken from the place's
; rural population (noticed for the place) and what that took is added to
; the rural population of the army's own place (noticed for the army).
; Called by RaidPass.
; Entry: eax the amount, esi the army, edi the place, ebp the army's own
; place. Keeps every register but eax, ecx and edx.
;@ owner WritePopulationRules
%include "rules/national/blocks/national.inc"
bits 32
org 0x911368
        neg eax
        push eax
        mov ecx, edi
        call ADD_RURAL
        push eax
        push edi
        push 5
        push eax
        call NOTIFY
        pop eax
        neg eax
        push eax
        mov ecx, ebp
        call ADD_RURAL
        push esi
        push 5
        push eax
        call NOTIFY
        ret
        times 80-($-$$) db 0xCC
