; StraPointPatch: the game's stratagem energy cost, first half, in place of
; the start of its own routine. For a stratagem s above 8 the cost is 0 at
; once; else the base cost is StraPointTable[s] and the unit is asked for
; skill 127 + s; stra_point_block goes on with the answer.
; Entry: ecx the unit (a member routine), s as the one stack argument, which
; the routine removes. Result in eax; ecx and edx are not kept, the rest is.
; Assumes: the game's routine is a member of the unit with s as its one
; argument and the cost as its result; the unit answers its skill query,
; as the game's unit queries do, through its
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteStratagemRules
;@ extern 0x90c098
;@ assumes the cost routine at 0x495170 is thiscall on the unit with s as its one callee-removed argument; the unit's skill query routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/stratagem/blocks/stratagem.inc"
bits 32
org 0x495170
        mov eax, [esp+4]
        cmp eax, 8
        ja .none
        push esi
        push ebx
        mov esi, ecx
        movzx ebx, byte [eax+STRA_POINT_TABLE]
        add eax, 127
        push eax
        mov eax, [esi]
        call [eax+UNIT_SKILL_QUERY]
        jmp 0x90c098
.none:  xor eax, eax
        ret 4
        times 48-($-$$) db 0xCC
