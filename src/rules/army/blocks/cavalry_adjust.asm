; Attack, defence and movement adjustments of the combined-cavalry
; variants: for an army of current kind 4 whose variant (its first slot's
; kind, 1 spear, 2 halberd, 3 crossbow) is v, entry v - 1 of `adjustments`
; (0x9133f8: signed attack, defence and movement bytes and a zero byte).
; +0 from the free jump at 0x49695b of the ability code: adds the attack
;  and defence bytes to the kind's attack and defence on the stack ([esp+4]
;  and [esp]) and keeps the entry (0 for none) in `current`, then the push
;  of 0x496b8c the jump replaced; back to 0x496960.
; +0x38 from the free jump at 0x496b0b, later in the same computation:
;  adds the movement byte of `current` to the movement on the stack; back
;  to 0x496b10.
; Entry: edi the army, as the ability code has it. eax and ecx are not
; kept.
;@ owner WriteArmyRules
;@ entry movement
;@ extern 0x496960 0x496b10
;@ data adjustments 12
;@ data current 4
%include "rules/army/blocks/army.inc"
bits 32
org 0x9133a0
        xor eax, eax
        cmp dword [edi+UNIT_KIND], HORSE
        jne keep
        mov ecx, [edi+UNIT_KIND1]
        dec ecx
        cmp ecx, 2
        ja keep
        lea eax, [adjustments+ecx*4]
        movsx ecx, byte [eax]
        add [esp+4], ecx
        movsx ecx, byte [eax+1]
        add [esp], ecx
keep:   mov [current], eax
        push strict dword 0x496b8c
        jmp 0x496960
        times 0x38-($-$$) int3
movement:
        mov ecx, [current]
        jecxz no_move
        movsx eax, byte [ecx+2]
        add [esp], eax
no_move:
        jmp 0x496b10
        times 0x58-($-$$) int3
adjustments:
        db 5, 0, -2, 0                  ; spear
        db 0, 10, -5, 0                 ; halberd
        db 0, 0, 0, 0                   ; crossbow
current:
        dd 0
        times 104-($-$$) db 0xCC
