; Effect bonuses by troop class, after ability_effects: for c = 1..6 three
; flags (effects 146 + 3 (c - 1) + j, j = 0 attack, 1 defence, 2 movement)
; add the signed bytes of `class_bonus` (0x90c258, 3 per class; as written
; movement +10 for classes 1 to 4 and +4 for class 6) to the record's
; attack, defence and movement, each held within 1..255.
; On to effect_bonus_more (0x90c270).
; Assumes: as ability_leader.
;@ owner WriteArmyRules
;@ data class_bonus 18
;@ assumes as ability_leader: esi the record, edi the army
%include "rules/army/blocks/army.inc"
bits 32
org 0x90c1f8
        push dword [edi+UNIT_KIND]
        call TROOP_KIND_ROUTINE
        dec eax
        cmp eax, 5
        ja done
        push ebx
        lea ecx, [eax+eax*2]            ; 3 (c - 1)
        xor edx, edx                    ; j
next:   cmp byte [EFFECT_FLAGS+4+ecx+edx], 0
        je skip
        movsx eax, byte [class_bonus+ecx+edx]
        movzx ebx, byte [esi+edx+ABILITY_ATTACK]
        add eax, ebx
        call CLAMP_BYTE_FROM_ONE
        mov [esi+edx+ABILITY_ATTACK], al
skip:   inc edx
        cmp edx, 3
        jb next
        pop ebx
done:   jmp 0x90c270
        times 0x60-($-$$) int3
class_bonus:
        db 0, 0, 10                     ; class 1
        db 0, 0, 10
        db 0, 0, 10
        db 0, 0, 10
        db 0, 0, 0
        db 0, 0, 4                      ; class 6
        times 120-($-$$) db 0xCC
