; CritDamageUnitBlock: the damage of a hit on a unit as an integer (the
; game's 0x707a74); on a critical hit (the game's flag, the dword at ebp)
; damage := damage x m / 100. The two free slots come before the multiply:
; WriteAuraRules calls its code there with the damage in eax and m in edx,
; and that code hands both back, m raised by its bonus.
; Reached from the jump at 0x5b038a; goes on at 0x5b03a1 with the damage
; in eax.
; Assumes: st0 holds the floating damage and ebp the game's frame at
; 0x5b038a; the game reads the damage from eax at 0x5b03a1.
;@ owner WriteTacticsRules
;@ extern 0x707a74 0x8e8828 0x5b03a1
;@ value multiplier 0x11 4
;@ slot aura_slot
;@ slot free_slot
;@ assumes st0 the floating damage and ebp the frame whose first dword is the critical flag at 0x5b038a; eax the damage at 0x5b03a1
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ea180
        call FLOAT_TO_INT
        cmp dword [ebp], 0
        je .done
        times 0x10-($-$$) nop
multiplier equ $+1
        mov edx, strict dword 115       ; written by the writer
aura_slot:
        jmp strict near $+5
free_slot:
        jmp strict near $+5
        push edx
        call PERCENT_ROUTINE
.done:  jmp 0x5b03a1
        times 48-($-$$) db 0xCC
