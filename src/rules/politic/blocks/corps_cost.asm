; Command costs of a corps.
; penalty (+0x00): the corps' cities beyond its direct-control limit, held to
; 0..255, times P percent (`penalty`, 10 as written).
; base_cost (+0x30): c = base cost of command i, raised by the corps'
; penalty percent, lowered by 20 percent per count m of the game's answer
; for query 0x22 on the corps' force record (when it has one), held to
; 0..255.
; Entry: ecx the corps; base_cost also i on the stack, removed. Result in
; eax; ecx and edx are not kept, the rest is.
; Assumes: the corps' city count is its virtual slot 0x4c (no arguments);
; its force number its virtual slot 0x40 and its record the scenario's
; 0x490aa0 of that number (as DirectCityLimitRoutine finds it); 0x4811e0
; answers the count m for its one argument, removed.
; The technology writer fills the number of the query (`technology`, 0x22 as
; written) and the percent per count (`percent`, 20).
;@ owner WritePoliticRules
;@ entry base_cost
;@ extern 0x490aa0 0x4811e0
;@ value penalty 0x27 1
;@ value technology 0x68 1
;@ value percent 0x72 1
;@ assumes city count at virtual slot 0x4c of the corps; 0x4811e0 on the force record answers the count for query 0x22
%include "rules/politic/blocks/politic.inc"
%define FORCE_BY_NUMBER 0x490aa0
%define RECORD_QUERY    0x4811e0
bits 32
org 0x8eb0d0
penalty_of:
        push esi
        mov esi, ecx
        call DIRECT_CITY_LIMIT
        push eax
        mov ecx, esi
        mov eax, [ecx]
        call [eax+0x4c]
        sub eax, [esp]
        pop ecx
        call CLAMP_BYTE_ROUTINE
        times 0x25-($-$$) nop
penalty equ $+2
        imul eax, eax, strict byte 10
        pop esi
        ret
        times 0x30-($-$$) db 0xCC
base_cost:
        push esi
        push edi
        mov esi, ecx
        mov eax, [esp+12]
        movzx edi, byte [eax+COST_BASE]
        call penalty_of
        push eax
        mov eax, edi
        call PERCENT_ROUTINE
        add edi, eax
        mov ecx, esi
        mov eax, [ecx]
        call [eax+0x40]
        push eax
        mov ecx, SCENARIO
        call FORCE_BY_NUMBER
        test eax, eax
        jz .held
        mov ecx, eax
        nop
technology equ $+1
        push strict byte 0x22
        call RECORD_QUERY
        nop
        nop
percent equ $+2
        imul eax, eax, strict byte 20
        push eax
        mov eax, edi
        call PERCENT_ROUTINE
        sub edi, eax
.held:  mov eax, edi
        call CLAMP_BYTE_ROUTINE
        pop edi
        pop esi
        ret 4
        times 144-($-$$) db 0xCC
