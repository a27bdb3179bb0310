; BigCityFactor: a growth amount times the big-city percentage (value slot
; `percent`, 100 + the tab's bonus) / 100 when the game's test 0x4c0c30
; gives -1 for the owning city's record with 38, else the amount.
; Entry: eax the amount, edi the owning city's record. Result in eax;
; ecx and edx are not kept, the rest is.
; Assumes: 0x4c0c30 is a member of the city record taking 38 as its one
; argument, removed.
;@ owner WritePopulationRules
;@ extern 0x4c0c30
;@ value percent 0x15 4
;@ assumes 0x4c0c30 thiscall on the city record with one callee-removed argument (38)
%include "rules/national/blocks/national.inc"
bits 32
org 0x910b40
        push eax
        push 38
        mov ecx, edi
        call BIG_CITY_TEST
        cmp eax, -1
        pop eax
        jne .done
        times 0x14-($-$$) nop
percent equ $+1
        push strict dword 120           ; written by the writer
        call PERCENT_ROUTINE
.done:  ret
        times 40-($-$$) db 0xCC
