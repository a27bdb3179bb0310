; Twelve further effect bonuses (effects 164 to 175, flags 22 .. 33), each
; with a 4-byte entry in `entries` (0x90c2e0): a mask of troop classes (bit
; c), then signed attack, defence and movement bonuses; all zero as written.
; A set flag whose mask holds the army's class adds its bonuses to the
; record's attack, defence and movement, each held within 1..255. Then the
; game goes on at 0x496b85.
; Assumes: as ability_leader.
;@ owner WriteArmyRules
;@ extern 0x496b85
;@ data entries 48
;@ assumes as ability_leader: esi the record, edi the army
%include "rules/army/blocks/army.inc"
bits 32
org 0x90c270
        push ebx
        push ebp
        push dword [edi+UNIT_KIND]
        call TROOP_KIND_ROUTINE
        xchg ebp, eax                   ; c
        xor ebx, ebx                    ; entry
next:   cmp byte [EFFECT_FLAGS+22+ebx], 0
        je skip
        movzx eax, byte [entries+ebx*4]
        bt eax, ebp
        jnc skip
        xor edx, edx
.value: movsx eax, byte [entries+1+ebx*4+edx]
        movzx ecx, byte [esi+edx+ABILITY_ATTACK]
        add eax, ecx
        call CLAMP_BYTE_FROM_ONE
        mov [esi+edx+ABILITY_ATTACK], al
        inc edx
        cmp edx, 3
        jb .value
skip:   inc ebx
        cmp ebx, 12
        jb next
        pop ebp
        pop ebx
        jmp 0x496b85
        times 0x70-($-$$) int3
entries:
        times 48 db 0
        times 168-($-$$) db 0xCC
