; Salary less its saving: salary - salary x (n x V) / 100, n the answer of
; the office test for the place, the office `office` (63 as written), V
; `saving` (50 as written).
; Entry: the place and the salary on the stack (the place at [esp+4]),
; removed. Result in eax; ecx and edx are not kept.
;@ owner WritePoliticRules
;@ extern 0x49dab0
;@ value office 0x01 1
;@ value saving 0x12 1
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8ec288
office  equ $+1
        push strict byte 0x3F       ; written by the writer
        push dword [esp+8]
        mov ecx, FACILITIES
        call FACILITY_TEST
saving  equ $+2
        imul eax, eax, strict byte 50
        push eax
        mov eax, [esp+12]
        call PERCENT_ROUTINE
        neg eax
        add eax, [esp+8]
        ret 8
        times 40-($-$$) db 0xCC
