; Navy movement rules. +0x00 (`water_count`): how many of its two terrain
; arguments lie in 6..8 (removes both). +0x28 (`step_cost`, arguments unit,
; cell; removes them): the cost TerrainCostRoutine gives for the unit to
; enter the cell; unless the terrain of the unit's own cell or of the cell
; entered is 12, 13 or 17 (port, shoal, ferry), a step between water and land
; costs at least
; the unit's movement points (+0xF0), half of them when the unit's skill test
; for ability 0x71 answers yes.
; Called by the navy cost block. Result in eax; ecx and edx are not kept.
; Assumes: the unit's skill test is its
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteTroopSpecialEffects
;@ entry step_cost
;@ extern 0x56dd00 0x8e8860
;@ assumes the unit's skill test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x912dc0
water_count:
        xor eax, eax
        mov ecx, [esp+4]
        sub ecx, 6
        cmp ecx, 2
        ja .second
        inc eax
.second:
        mov ecx, [esp+8]
        sub ecx, 6
        cmp ecx, 2
        ja .done
        inc eax
.done:  ret 8
        times 0x28-($-$$) db 0xCC
step_cost:
        push ebx
        push esi
        push edi
        mov esi, [esp+16]               ; unit
        mov edi, [esp+20]               ; cell
        push edi
        mov ecx, esi
        call TERRAIN_COST_ROUTINE
        mov ebx, eax
        lea ecx, [esi+UNIT_POSITION]
        call MAP_CELL_OF_ROUTINE
        mov eax, [eax+4]
        and eax, 0x1f                   ; terrain of the unit's cell
        mov ecx, [edi+4]
        and ecx, 0x1f                   ; terrain of the cell entered
        cmp eax, 12
        je .done
        cmp eax, 13
        je .done
        cmp eax, 17
        je .done
        cmp ecx, 12
        je .done
        cmp ecx, 13
        je .done
        cmp ecx, 17
        je .done
        push ecx
        push eax
        call 0x912dc0
        cmp eax, 1
        jne .done
        mov edi, [esi+0xf0]
        mov ecx, esi
        mov eax, [esi]
        push 0x71
        call [eax+UNIT_SKILL_TEST]
        test eax, eax
        jz .full
        shr edi, 1
.full:  cmp ebx, edi
        jge .done
        mov ebx, edi
.done:  mov eax, ebx
        pop edi
        pop esi
        pop ebx
        ret 8
        times 184-($-$$) db 0xCC
