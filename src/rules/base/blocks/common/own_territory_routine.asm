; OwnTerritoryRoutine: 1 when the object stands in the territory of the place
; that its record names: the territory place number of the object's packed
; position (+0x3c) equals field +0x98 of the record the game routine
; 0x495a40 gives for the object. 0 otherwise, also when there is no record.
; Called by the blocks of later writers.
; Entry: ecx the object. Result in eax; ecx and edx are not kept, the rest is.
; Assumes: 0x495a40 is a member of the object (ecx) without arguments.
;@ owner WriteCommonFunctions
;@ extern 0x495a40
;@ assumes 0x495a40 thiscall on the object, no arguments, returns the record or 0
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e89f8
        push esi
        mov esi, ecx
        call 0x495a40
        test eax, eax
        jz .done
        push dword [eax+0x98]
        mov ecx, [esi+0x3c]
        call CELL_TERRITORY_ROUTINE
        pop ecx
        cmp eax, ecx
        sete al
        movzx eax, al
.done:  pop esi
        ret
        times 40-($-$$) db 0xCC
