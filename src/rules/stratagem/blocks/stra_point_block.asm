; StraPointBlock: the game's stratagem energy cost, second half. With skill
; 127 + s the cost is StraSkillPointTable[s]; else with skill 69 it is 1 %
; of the base, else with skill 70 20 % of it, else the base; then a cost of
; 0 becomes 1 and one above 120 becomes 120.
; Reached from the jump in StraPointPatch; returns for the game's routine.
; Entry: eax the unit's answer for skill 127 + s, esi the unit, ebx the base
; cost; on the stack the caller's ebx and esi, the return address, s.
; Result in eax; ecx and edx are not kept, the rest is restored.
; Assumes: as stra_point_patch, the unit's skill query (reached by a tail
; jump) is its routine-table slot 0x58 thiscall with one callee-removed
; argument.
;@ owner WriteStratagemRules
;@ assumes the unit's skill query routine-table slot 0x58 thiscall with one callee-removed argument
;@ extern 0x8e8828
%include "rules/stratagem/blocks/stratagem.inc"
bits 32
org 0x90c098
        test eax, eax
        jz .no_own
        mov eax, [esp+12]           ; s
        movzx ebx, byte [eax+STRA_SKILL_POINT_TABLE]
        jmp .limit
.no_own:
        push 69
        call unit_skill
        test eax, eax
        jz .no_69
        push 1
        jmp .percent
.no_69: push 70
        call unit_skill
        test eax, eax
        jz .limit
        push 20
.percent:
        mov eax, ebx
        call PERCENT_ROUTINE
        mov ebx, eax
.limit: mov eax, ebx
        test eax, eax
        jnz .some
        inc eax
.some:  cmp eax, 120
        jbe .done
        mov eax, 120
.done:  pop ebx
        pop esi
        ret 4
; The unit's skill query for the skill on the stack, removed by the query.
unit_skill:
        mov ecx, esi
        mov eax, [esi]
        jmp [eax+UNIT_SKILL_QUERY]
        times 88-($-$$) db 0xCC
