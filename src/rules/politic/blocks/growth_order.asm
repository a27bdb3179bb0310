; Population growth at full order: the public order that the growth uses
; becomes 100 where the office `office` stands (63 as written). Reached from
; the jump at 0x910aba in place of that routine's return, so it returns for
; it.
; Assumes: eax holds the public order and esi the place at 0x910aba.
;@ owner WritePoliticRules
;@ extern 0x49dab0
;@ value office 0x04 1
;@ assumes eax the public order and esi the place at 0x910aba
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8ed578
        push eax
        push edx
        push ecx
office  equ $+1
        push strict byte 0x3F       ; written by the writer
        push esi
        mov ecx, FACILITIES
        call FACILITY_TEST
        pop ecx
        pop edx
        test eax, eax
        pop eax
        jz .kept
        mov eax, 100
.kept:  ret
        times 32-($-$$) db 0xCC
