; Where the game enters the morale rules.
; +0 from 0x59a2c4, the game's per-turn step of a unit (esi): TurnMoraleRoutine,
;  then the free jump slot `turn_slot` (0x911e05, for the aura writer: esi
;  the unit; its code goes on at 0x911e0a), then the game's own call of the
;  unit's method +0x3c that the hook replaced; back to 0x59a2cf.
; +0x18 from 0x4bed96, a unit destroyed: the game's call of 0x4b9610 that
;  the hook replaced, then MoraleShowRoutine with the byte at `on_destroy`
;  (0x911e22) on the destroying unit (ebx) when there is one; back to 0x4bed9b.
; +0x30 from 0x5b1c9d, a tactic hit: the game's call of 0x4954c0 that the
;  hook replaced; when the hit record (ebx) says the tactic took effect (its
;  dword +0x54) and the attacker (esi) answers unit query 307,
;  MoraleShowRoutine -10 on the target (edi); then the free jump slot
;  `hit_slot` (0x911e56, for the combined cavalry: esi the attacker, edi the
;  target, ebx the record; its code goes on at 0x911e5b); back to 0x5b1ca2
;  with eax as the call left it.
; +0x68, +0x98, +0xc8 from the attacks at 0x57ae54, 0x57aea9 and 0x5a8e91:
;  the game's call that the hook replaced, which gives the tactic success
;  f1 (eax), with the critical hit f2 in the dword at [esp+0x10] of the
;  game's frame; then the attack morale rule (0x911dd8) on the attacker
;  (esi); back behind the hook with eax as the call left it.
; Assumes: the registers named above at each hook; at 0x59a2c4 the game
; called the unit's method +0x3c without arguments; the replaced calls are
; those of 0x4b9610, 0x4954c0, 0x57b0e0 (0x57ae54 and 0x57aea9) and 0x5a9020
; (0x5a8e91), each set up by the game before its hook; eax is not used
; after 0x4b9610; unit query 307 goes through the attacker's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteArmyRules
;@ slot turn_slot
;@ entry destroyed
;@ entry tactic_hit
;@ slot hit_slot
;@ entry attack_a
;@ entry attack_b
;@ entry attack_c
;@ extern 0x59a2cf 0x4b9610 0x4bed9b 0x4954c0 0x5b1ca2 0x57b0e0 0x57ae59 0x57aeae 0x5a9020 0x5a8e96
;@ value on_destroy 0x22 1
;@ assumes at 0x59a2c4 esi the unit; at 0x4bed96 ebx the destroying unit or 0; at 0x5b1c9d ebx the hit record, esi the attacker, edi the target; at the attack hooks esi the attacker, f2 at [esp+0x10]; the replaced calls 0x4b9610, 0x4954c0, 0x57b0e0, 0x57b0e0, 0x5a9020; unit query 307 through routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/army/blocks/army.inc"
%define TURN_MORALE     0x911d50
%define ATTACK_MORALE   0x911dd8
%define ATTACK_RESULT_A 0x57b0e0
%define ATTACK_RESULT_C 0x5a9020
bits 32
org 0x911e00
        call TURN_MORALE
turn_slot:
        jmp strict near $+5
        mov ecx, esi
        mov edx, [esi]
        call [edx+M_STEP]
        jmp 0x59a2cf
        times 0x18-($-$$) int3
destroyed:
        call 0x4b9610
        test ebx, ebx
        jz destroyed_back
on_destroy equ $+1
        push byte 0
        mov ecx, ebx
        call MORALE_SHOW
destroyed_back:
        jmp 0x4bed9b
        times 0x30-($-$$) int3
tactic_hit:
        call 0x4954c0
        push eax
        cmp dword [ebx+0x54], 0
        je hit_done
        mov ecx, esi
        mov eax, [esi]
        push 307
        call [eax+M_QUERY]
        test eax, eax
        jz hit_done
        push byte -10
        mov ecx, edi
        call MORALE_SHOW
hit_done:
        times 0x56-($-$$) nop
hit_slot:
        jmp strict near $+5
        pop eax
        jmp 0x5b1ca2
        times 0x68-($-$$) int3
%macro ATTACK_ENTRY 2                   ; the replaced call, the way back
        call %1
        push eax
        push dword [esp+0x14]           ; f2, above the saved eax
        push eax                        ; f1
        mov ecx, esi
        call ATTACK_MORALE
        pop eax
        jmp %2
%endmacro
attack_a:
        ATTACK_ENTRY ATTACK_RESULT_A, 0x57ae59
        times 0x98-($-$$) int3
attack_b:
        ATTACK_ENTRY ATTACK_RESULT_A, 0x57aeae
        times 0xc8-($-$$) int3
attack_c:
        ATTACK_ENTRY ATTACK_RESULT_C, 0x5a8e96
        times 240-($-$$) db 0xCC
