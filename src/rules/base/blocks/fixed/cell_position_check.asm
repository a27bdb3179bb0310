; Game code rewritten in place, 41 bytes: the position is tested with
; MapPosValidRoutine before its cell is taken with MapCellRoutine. For a
; valid position eax gets the cell's second dword (its terrain and
; territory), which the game reads here; an invalid one skips the cell and
; gives 0. The game goes on at 0x5a82df.
; Assumes: at 0x5a82b6 esi is the object whose packed position lies at
; +0x3c (as in the unit object) and the game takes the cell's second dword in
; eax; ecx and edx are free.
;@ owner WriteFixedPatches
;@ assumes 0x5a82b6: esi the object with its position at +0x3c; the game reads the cell's second dword into eax; ecx edx free
bits 32
org 0x5a82b6
        lea ecx, [esi+0x3c]
        call 0x8e8948                   ; MapPosValidRoutine
        test eax, eax
        jz .skip
        mov ecx, [esi+0x3c]
        call 0x8e8840                   ; MapCellRoutine
        mov eax, [eax+4]
.skip:  times 41-($-$$) nop
        times 41-($-$$) db 0xCC
