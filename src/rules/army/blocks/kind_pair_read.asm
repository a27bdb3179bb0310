; Game code rewritten in place, 34 bytes, where the game reads a unit's two
; troop kinds: both through the getters (0x495480 on land, 0x495490 on
; water), so that combined cavalry counts; the kinds go to the game's frame
; as before.
; Assumes: at 0x49618b esi is the unit and the game keeps its land and
; water kinds in the frame at [esp+0x10] and [esp+0x14]; eax, ecx and edx
; are free there.
;@ owner WriteArmyRules
;@ extern 0x495480 0x495490
;@ assumes 0x49618b: esi the unit; the kinds kept at [esp+0x10] (land) and [esp+0x14] (water); eax, ecx, edx free
%include "rules/army/blocks/army.inc"
bits 32
org 0x49618b
        mov ecx, esi
        call LAND_KIND
        mov [esp+0x10], eax
        mov ecx, esi
        call WATER_KIND
        mov [esp+0x14], eax
        times 34-($-$$) nop
        times 34-($-$$) db 0xCC
