; The supply search inside the game's route search.
; +0 route_step (called by the route step at 0x5676fe): outside a supply
; search 0; during one it counts the step and answers 1 (the position is
; closed) once the steps pass the limit (the dword at `step_limit`,
; 0x912085) or when zoc_test finds a zone of control there; else 0.
; Entry: ecx the packed position. Result in eax; ecx and edx are not kept.
; +0x38 and +0x50, from the jumps at 0x56dd29 and 0x56dd30 of
; TerrainCostRoutine in place of its calls of the water-kind and land-kind
; getters: during a supply search the kinds of a transport, 9 on water and 0
; on land, so the route is costed as for a transport; else the getters'
; answer (ecx the army record as TerrainCostRoutine set it). Back behind
; each call, at 0x56dd2e and 0x56dd35, with the kind in eax.
;@ owner WriteArmyRules
;@ entry water_kind
;@ entry land_kind
;@ extern 0x495480 0x495490 0x56dd2e 0x56dd35
;@ value step_limit 0x15 4
%include "rules/army/blocks/army.inc"
%define COUNTER         0x911ef0
%define FLAG            0x911ef4
bits 32
org 0x912070
        cmp byte [FLAG], 0
        je .open
        inc dword [COUNTER]
        mov eax, [COUNTER]
step_limit equ $+1
        cmp eax, strict dword 60000
        ja .closed
        jmp ZOC_TEST
.closed:
        xor eax, eax
        inc eax
        ret
.open:  xor eax, eax
        ret
        times 0x38-($-$$) int3
water_kind:
        push 9
        pop eax
        cmp byte [FLAG], 0
        jne .back
        call WATER_KIND
.back:  jmp 0x56dd2e
        times 0x50-($-$$) int3
land_kind:
        xor eax, eax
        cmp byte [FLAG], 0
        jne .back
        call LAND_KIND
.back:  jmp 0x56dd35
        times 104-($-$$) db 0xCC
