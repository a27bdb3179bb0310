; The abilities of the combined-cavalry variants.
; +0 combined_test (ecx the unit, argument w, removed): 1 when the unit's
;  current kind is 4 and its first slot holds w, else 0; ecx and edx are
;  not kept. Also the crossbow's range test at 0x5a38e0 (w = 3).
; +0x20 spear, from the free jump at 0x911e56 (tactic hit; esi the
;  attacker, edi the target): when the attacker is a spear variant,
;  MoraleShowRoutine with the signed byte at `spear_morale` (0x91360e) on
;  the target; on at 0x911e5b with every register but eax, ecx, edx.
; +0x40 halberd, in place of the first five bytes of the game's routine at
;  0x5ae000 (push ebx, push ebp, push edi, mov edi, eax): when the defender
;  (ecx) is a halberd variant and the game's chance routine 0x4721d0
;  succeeds for the byte at `block_chance` (0x913635), the attack record's
;  (eax) dword +0x6c := 4 and the routine answers 1 at once; otherwise those
;  five bytes and on at 0x5ae005.
; +0x80 from 0x5b1c60: when the record (edi) is marked 4, the game's effect
;  display 0x5899c0 on 0x96a59d8 with effect 0x56; then the replaced
;  mov edx, [edi+0xc] and neg edx; back to 0x5b1c65.
; Assumes: at 0x5ae000 ecx is the defending unit and eax the attack record,
; and the routine takes no stack arguments; 0x4721d0 removes its one
; argument; 0x5899c0 takes the effect
; number and the record, removed.
;@ owner WriteArmyRules
;@ entry spear
;@ entry halberd
;@ entry block_effect
;@ extern 0x911e5b 0x4721d0 0x5ae005 0x5899c0 0x5b1c65
;@ value spear_morale 0x2e 1
;@ value block_chance 0x55 1
;@ assumes 0x5ae000: ecx the defending unit, eax the attack record, no stack arguments; 0x5899c0 thiscall on 0x96a59d8 with (effect, record) removed
%include "rules/army/blocks/army.inc"
bits 32
org 0x9135e0
combined_test:
        xor eax, eax
        cmp dword [ecx+UNIT_KIND], HORSE
        jne .done
        mov edx, [esp+4]
        cmp [ecx+UNIT_KIND1], edx
        sete al
.done:  ret 4
        times 0x20-($-$$) int3
spear:
        push 1
        mov ecx, esi
        call combined_test
        test eax, eax
        jz spear_done
        times 0x2d-($-$$) nop
spear_morale equ $+1
        push byte -5
        mov ecx, edi
        call MORALE_SHOW
spear_done:
        jmp 0x911e5b
        times 0x40-($-$$) int3
halberd:
        push eax
        push ecx
        push 2
        call combined_test
        test eax, eax
        jz not_blocked
        times 0x54-($-$$) nop
block_chance equ $+1
        push byte 20
        call CHANCE
        test eax, eax
        jz not_blocked
        pop ecx
        pop eax
        mov dword [eax+0x6c], 4
        xor eax, eax
        inc eax
        ret
not_blocked:
        pop ecx
        pop eax
        push ebx
        push ebp
        push edi
        mov edi, eax
        jmp 0x5ae005
        times 0x80-($-$$) int3
block_effect:
        cmp dword [edi+0x6c], 4
        jne effect_done
        push edi
        push 0x56
        mov ecx, GAME_DISPLAY
        call EFFECT_DISPLAY
effect_done:
        mov edx, [edi+0xc]
        neg edx
        jmp 0x5b1c65
        times 168-($-$$) db 0xCC
