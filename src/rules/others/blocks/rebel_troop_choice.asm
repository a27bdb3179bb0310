; The troop kind, ship kind and leader of a rising, in place of the game's
; choice. The rising's number (its object's routine slot 0x40) less 42 is
; 0..3 for the tribes 西羌, 山越, 乌丸 and 南蛮, anything else for bandits.
; Tribe k: land kind land_kinds[k], ship kind ship_kinds[k], leader general
; 721 + n x tribe_blocks[k] + random(n) (n `tribe_count`, again at
; `tribe_multiplier`). Bandits: land kind `bandit_base` +
; random(`bandit_range`), ship kind `bandit_ship`, leader 745 +
; random(`bandit_count`). Then the game's code goes on at 0x4af1e7.
; Entry: the game's own, at 0x4af123; ebp the rising's object.
; Assumes: the game's code at 0x4af1e7 takes the land kind, ship kind and
; leader from its frame slots [esp+0x14], [esp+0x18] and [esp+0x1c].
;@ owner WriteOthersRules
;@ extern 0x4af1e7
;@ value tribe_count 0x2e 1
;@ value tribe_multiplier 0x3c 1
;@ value bandit_range 0x47 1
;@ value bandit_base 0x55 1
;@ value bandit_ship 0x5a 1
;@ value bandit_count 0x60 1
;@ data land_kinds 4
;@ data ship_kinds 4
;@ data tribe_blocks 4
;@ assumes 0x4af1e7 takes land kind, ship kind and leader from [esp+0x14], [esp+0x18], [esp+0x1c]
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/scenario.inc"
%define RISING_NUMBER 0x40
%define FIRST_RISING  42
%define TRIBES        4
%define TRIBE_LEADERS 721
%define BANDIT_LEADERS 745
%define LAND_OUT      0x14
%define SHIP_OUT      0x18
%define LEADER_OUT    0x1c
bits 32
org 0x4af123
        mov ecx, ebp
        mov eax, [ecx]
        call [eax+RISING_NUMBER]
        sub eax, FIRST_RISING
        cmp eax, TRIBES-1
        ja .bandits
        movzx edx, byte [land_kinds+eax]
        push edx
        movzx edx, byte [ship_kinds+eax]
        push edx
        movzx edx, byte [tribe_blocks+eax]
        push edx
        times 0x2d-($-$$) nop
tribe_count equ $+1
        push strict byte 2
        call GUARDED_DRAW
        pop edx
        add eax, TRIBE_LEADERS
tribe_multiplier equ $+2
        imul edx, edx, strict byte 2
        add eax, edx
        jmp short .chosen
.bandits:
        times 0x46-($-$$) nop
bandit_range equ $+1
        push strict byte 4
        call GUARDED_DRAW
        times 0x53-($-$$) nop
bandit_base equ $+2
        add eax, strict byte 1
        push eax
        times 0x59-($-$$) nop
bandit_ship equ $+1
        push strict byte 9
        times 0x5f-($-$$) nop
bandit_count equ $+1
        push strict byte 1
        call GUARDED_DRAW
        add eax, BANDIT_LEADERS
.chosen:
        pop ecx
        pop edx
        mov [esp+LAND_OUT], edx
        mov [esp+SHIP_OUT], ecx
        mov [esp+LEADER_OUT], eax
        jmp 0x4af1e7
        times 0x81-($-$$) db 0xCC
land_kinds:
        db 4, 1, 4, 2
ship_kinds:
        db 9, 11, 9, 11
tribe_blocks:
        db 1, 2, 0, 3
        times 149-($-$$) db 0xCC
