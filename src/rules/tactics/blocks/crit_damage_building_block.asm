; CritDamageBuildingBlock: on a critical hit against a building (the game's
; preceding call answered non-zero) the floating damage becomes the integer
; damage x m / 100, stored into the game's frame and loaded back onto the
; FPU. The two free slots come before the multiply, with the damage in eax
; and m in edx (as in CritDamageUnitBlock).
; Reached from the jump at 0x5b0507; goes on at 0x5b0514.
; Assumes: eax the answer of the game's call and st0 the floating damage at
; 0x5b0507; the frame slot of the damage is the dword at esp+0x10.
;@ owner WriteTacticsRules
;@ extern 0x707a74 0x8e8828 0x5b0514
;@ value multiplier 0x0d 4
;@ slot aura_slot
;@ slot free_slot
;@ assumes eax the critical answer and st0 the floating damage at 0x5b0507; the damage's frame slot is [esp+0x10]
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ea1b0
        test eax, eax
        je .done
        call FLOAT_TO_INT
        times 0x0c-($-$$) nop
multiplier equ $+1
        mov edx, strict dword 115       ; written by the writer
aura_slot:
        jmp strict near $+5
free_slot:
        jmp strict near $+5
        push edx
        call PERCENT_ROUTINE
        mov [esp+0x10], eax
        fild dword [esp+0x10]
.done:  jmp 0x5b0514
        times 48-($-$$) db 0xCC
