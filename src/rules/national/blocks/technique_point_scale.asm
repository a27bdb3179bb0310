; TechniquePointScale (0x911658): x x c / 100, then times the percentage of
; the ruler's seat (data `seat_percent`, 0x911680) when the ruler of the
; place's force is in the place, else the percentage of any other place
; (`other_percent`, 0x911684), / 100; each step truncated.
; Entry: esi the place; (c, x) on the stack, removed. Result in eax; ecx
; and edx are not kept, the rest is.
;@ owner WritePopulationRules
;@ data seat_percent 4
;@ data other_percent 4
%include "rules/national/blocks/national.inc"
bits 32
org 0x911658
        mov eax, [esp+8]                ; x
        push dword [esp+4]              ; c
        call PERCENT_ROUTINE
        push eax
        push esi
        call RULER_SEAT
        mov ecx, eax
        pop eax
        neg ecx
        push dword [ecx*4+other_percent]
        call PERCENT_ROUTINE
        ret 8
        times 0x28-($-$$) db 0xCC
seat_percent:  dd 200
other_percent: dd 50
        times 56-($-$$) db 0xCC
