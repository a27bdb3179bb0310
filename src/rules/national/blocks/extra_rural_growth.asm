; ExtraRuralGrowth: k = the game's byte at 0x58bbd4 + j, j the game's
; routine 0x491180 for the owning city; when k is at most 4 and the place
; has skill effect 283 + k, (lo + a draw 0 .. hi) times the owning city's
; byte +0x7c, with (lo, hi) from the byte pairs `pairs` ((10, 40) for k 0
; to 3, (5, 20) for 4); else 0.
; Entry: esi the place, edi the owning city's record. Result in eax; ecx
; and edx are not kept, the rest is.
; Assumes: 0x491180 is a member of the scenario object taking the city
; record as its one argument, removed; the skill-effect test is the place's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ extern 0x491180
;@ data pairs 10
;@ assumes 0x491180 thiscall on the scenario object with the city record as its one callee-removed argument; the skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
%define HARVEST_KINDS 0x58bbd4
bits 32
org 0x910c48
        push ebx
        push edi
        mov ecx, SCENARIO
        call HARVEST_INDEX
        movzx ebx, byte [eax+HARVEST_KINDS]
        xor eax, eax
        cmp ebx, 4
        ja .done
        lea eax, [ebx+283]
        push eax
        mov ecx, esi
        mov eax, [esi]
        call [eax+EFFECT_SLOT]
        test eax, eax
        jz .done
        movzx eax, byte [ebx*2+pairs+1]
        inc eax
        call DRAW
        movzx ecx, byte [ebx*2+pairs]
        add eax, ecx
        movzx ecx, byte [edi+CITY_WEIGHT]
        imul eax, ecx
.done:  pop ebx
        ret
        times 0x54-($-$$) db 0xCC
pairs:  db 10, 40, 10, 40, 10, 40, 10, 40, 5, 20
        times 96-($-$$) db 0xCC
