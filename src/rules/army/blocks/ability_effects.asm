; Game code rewritten in place, 112 bytes: the effect flags of the
; ability computation. Clears the 34 flags at 0x99fc00 (effects 142..175)
; and marks those of the army's generals (the combined-skill routine
; 0x90a160 with the buffer, 34 and 142); a transport with flag 1 moves 5
; further; the movement, held within 1..255, goes into the record and off
; the stack. On to effect_bonus (0x90c1f8).
; tech_bonus (+0x48), for ability_leader: the byte 12 after the technology
; number its argument points at when unit query (that number) answers 1 for
; the army (edi), else 0; the argument is removed; ecx and edx are not kept.
; Assumes: as ability_leader; unit queries through the army's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteArmyRules
;@ entry tech_bonus
;@ value transport_bonus 0x33 1
;@ assumes as ability_leader: esi the record, edi the army; unit queries through the army's routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/army/blocks/army.inc"
%define MARK_UNIT_GENERALS 0x90a160
bits 32
org 0x496b15
        push edi
        mov edi, EFFECT_FLAGS
        xor eax, eax
        push 34
        pop ecx
        rep stosb
        pop edi
        push 142
        push 34
        push EFFECT_FLAGS
        mov ecx, edi
        call MARK_UNIT_GENERALS
        cmp dword [edi+UNIT_TYPE], TRANSPORT
        jne no_transport_bonus
        cmp byte [EFFECT_FLAGS+1], 0
        je no_transport_bonus
        times 0x30-($-$$) nop
transport_bonus equ $+3
        add dword [esp], byte 5
no_transport_bonus:
        pop eax                         ; the movement
        call CLAMP_BYTE_FROM_ONE
        mov [esi+ABILITY_MOVE], al
        jmp 0x90c1f8
        times 0x48-($-$$) int3
tech_bonus:
        mov eax, [esp+4]
        movzx eax, byte [eax]
        push eax
        mov ecx, edi
        mov eax, [edi]
        call [eax+M_QUERY]
        test eax, eax
        jz .none
        mov eax, [esp+4]
        movzx eax, byte [eax+12]
.none:  ret 4
        times 112-($-$$) db 0xCC
