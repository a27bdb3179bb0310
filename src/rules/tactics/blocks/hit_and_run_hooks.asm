; Hooks of the hit-and-run state. +0x00 (jump at 0x57ae31) and +0x18 (jump
; at 0x579f07): the hit-and-run routine (0x8eac28) for the unit whose number
; is in eax; +0x30 (jump at 0x5a8e7c): the same for the unit in esi; each
; goes back behind its site with every register as it was. +0x48 (jump at
; 0x496b87): for a unit that 0x8eac28 +0x48 accepts, its byte +0xA5 goes
; into its dword +0xCC; then the game routine ends with its own epilogue.
; Assumes: eax the unit's number at 0x57ae31 and 0x579f07, esi the unit at
; 0x5a8e7c and 0x496b87, and the five bytes at 0x496b87 are the routine's
; epilogue pop edi, pop esi, pop ebp, pop ebx, ret.
;@ owner WriteTroopSpecialEffects
;@ entry second
;@ entry third
;@ entry fourth
;@ extern 0x490e70
;@ assumes eax the unit's number at 0x57ae31/0x579f07, esi the unit at 0x5a8e7c/0x496b87; 0x496b87 holds the epilogue pop edi, pop esi, pop ebp, pop ebx, ret
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8eac90
        push 0x57ae36
        jmp short by_number
by_number:
        pushad
        push eax
        mov ecx, SCENARIO
        call ARMY_BY_NUMBER
        mov ecx, eax
        jmp short shared
        times 0x18-($-$$) db 0xCC
second: push 0x579f0c
        jmp short by_number
shared: jecxz .skip
        call 0x8eac28
.skip:  popad
        ret
        times 0x30-($-$$) db 0xCC
third:  push 0x5a8e81
        pushad
        mov ecx, esi
        jmp short shared
        times 0x48-($-$$) db 0xCC
fourth: mov ecx, esi
        call 0x8eac70
        test eax, eax
        jz .epilogue
        movzx eax, byte [esi+0xa5]
        mov [esi+0xcc], eax
.epilogue:
        pop edi
        pop esi
        pop ebp
        pop ebx
        ret
        times 112-($-$$) db 0xCC
