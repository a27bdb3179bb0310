; Asks the game's routines 0x4955c0 and then 0x4955e0 about the unit (ecx);
; when the second answers a negative number, the answer is the place whose
; territory holds the unit's position (CellTerritoryRoutine). Result in eax.
; Called by 0x8ead68. Keeps ebx, esi, edi, ebp.
; Assumes: both game routines are members of the unit without arguments.
;@ owner WriteTroopSpecialEffects
;@ extern 0x4955c0 0x4955e0 0x8e8880
;@ assumes 0x4955c0 and 0x4955e0 are members of the unit without arguments
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ec428
        push esi
        mov esi, ecx
        call UNIT_ROUTINE_A
        mov ecx, esi
        call UNIT_ROUTINE_B
        test eax, eax
        jns .done
        mov ecx, [esi+UNIT_POSITION]
        call CELL_TERRITORY_ROUTINE
.done:  pop esi
        ret
        times 32-($-$$) db 0xCC
