; 1 when either of a unit's two troop kinds (land and water) is 4, the
; cavalry, else 0.
; Called by army_ration. Entry: ecx the unit. Result in eax; ecx and edx
; are not kept, the rest is.
; Assumes: the kind getters answer 0..11 (the high bytes of eax are 0).
;@ owner WriteArmyRules
;@ extern 0x495480 0x495490
;@ assumes the land and water kind getters 0x495480 and 0x495490 answer 0..11
%include "rules/army/blocks/army.inc"
bits 32
org 0x8ec448
        push ecx
        call LAND_KIND
        pop ecx
        cmp eax, HORSE
        je .done
        call WATER_KIND
        cmp eax, HORSE
.done:  sete al
        ret
        times 24-($-$$) db 0xCC
