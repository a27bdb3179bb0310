; TechnologyGrowthFactor: a growth amount times the value slot `percent`
; / 100 when the place has the technology of the value slot `technology`
; (its routine table's slot 0x60), else the amount. The technology
; parameters writer fills both slots later in Apply.
; Entry: eax the amount, esi the place. Result in eax; ecx and edx are not
; kept, the rest is.
; Assumes: the technology test (the technology) is the place's
; routine-table slot 0x60 thiscall with one callee-removed argument,
; answering in eax and keeping ebx, esi, edi, ebp.
;@ owner WritePopulationRules
;@ assumes the technology test routine-table slot 0x60 thiscall with one callee-removed argument, the answer in eax
;@ value technology 0x05 1
;@ value percent 0x12 4
%include "rules/national/blocks/national.inc"
bits 32
org 0x910b98
        push eax
        mov ecx, esi
        nop
technology equ $+1
        push strict byte 35             ; written by the technology writer
        mov eax, [esi]
        call [eax+TECH_SLOT]
        test eax, eax
        pop eax
        jz .done
        nop
percent equ $+1
        push strict dword 120           ; written by the technology writer
        call PERCENT_ROUTINE
.done:  ret
        times 32-($-$$) db 0xCC
