; TerrainCostRoutine, written over the game's movement-cost routine in place:
; the cost for an army to enter a map cell. t = terrain of the cell (bits
; 0-4 of its second dword); the troop kind k comes from the game's water-kind
; getter 0x495490 when t is 7 or 8, else from the land-kind getter 0x495480,
; both asked of the army's record (0x736b088 + army number x 244); the cost
; is the byte at 0x9549830 + k x 32 + t, times 4 when the cell's first dword
; has any of the bits 0x3800000.
; Reached by the game's callers of 0x56dd00 and by the navy blocks.
; Fixed places other writers rewrite: the water test at 0x56dd1f (10 bytes,
; terrain in esi, its jumps reaching the two calls), the two getter calls at
; 0x56dd29 and 0x56dd30 (replaced by jumps whose code comes back behind
; each call, eax holding the kind), and the epilogue at 0x56dd4c (6 bytes,
; replaced by a jump that must finish the routine: eax the cost, edi the
; cell, esi the terrain, then pop edi, pop esi, ret 4).
; Entry: ecx the army object (army number at +8); the cell address as the one
; stack argument, which it removes. Result in eax; ecx and edx are not kept.
; Assumes: the game's callers use this member form, and both getters are
; members of the army record (ecx) without arguments.
;@ owner WriteCommonFunctions
;@ extern 0x495490 0x495480
;@ site water_test 10
;@ site water_kind_call 5
;@ site land_kind_call 5
;@ site epilogue 6
;@ assumes thiscall on the army object with the cell as one callee-removed argument; getters 0x495490/0x495480 thiscall on the army record without arguments
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x56dd00
        push esi
        push edi
        mov edi, [esp+12]               ; the cell
        mov esi, [edi+4]
        and esi, 0x1f                   ; terrain
        mov eax, [ecx+8]
        imul eax, eax, 244
        lea ecx, [eax+ARMY_RECORDS]
        times 0x1f-($-$$) nop           ; the water test lies at its fixed place
water_test:
        cmp esi, 7
        je water_kind_call
        cmp esi, 8
        jne land_kind_call
water_kind_call:
        call 0x495490
        jmp short kind_known
land_kind_call:
        call 0x495480
kind_known:
        shl eax, 5
        add eax, esi
        movzx eax, byte [eax+MOVE_COST]
        test dword [edi], 0x3800000
        jz epilogue
        shl eax, 2
epilogue:
        pop edi
        pop esi
        ret 4
        times 96-($-$$) db 0xCC
