; The diplomacy office for all diplomacy: value + value x (n x M) / 100, at
; most 20000, n the answer of the office test for the game object that the
; scenario's 0x490a10 finds by the object's +0x98 (0 when none), M
; `multiplier` (0 as written) and the office `office` (43 as written).
; Routine (+0x00): value and object on the stack, removed; result in eax.
; Entries: +0x50 from 0x5b2039 (the value in ebx), +0x68 from 0x5b617a (the
; value in eax, also stored into [esp+0x10]), +0x80 from 0x5cc2da (the value
; in eax, then the covered five bytes copied by the writer); each hands the
; object at +4 of the record in esi and goes back behind its site.
; Assumes: esi holds the game's record at the three sites, and the value is
; in the registers named; 0x490a10 takes its number as one argument, removed.
;@ owner WritePoliticRules
;@ entry from_amity
;@ entry from_alliance
;@ entry from_other
;@ extern 0x490a10 0x49dab0 0x5b203e 0x5b617e 0x5cc2df
;@ value office 0x20 1
;@ value multiplier 0x2e 1
;@ site covered 5
;@ assumes esi the record at 0x5b2039, 0x5b617a and 0x5cc2da; the value in ebx, eax and eax
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8ec1f0
office_bonus:
        push esi
        mov esi, [esp+12]
        xor eax, eax
        test esi, esi
        jz .none
        push dword [esi+0x98]
        mov ecx, SCENARIO
        call OBJECT_BY_NUMBER
        test eax, eax
        jz .none
office  equ $+1
        push strict byte 0x2B       ; written by the writer
        push eax
        mov ecx, FACILITIES
        call FACILITY_TEST
multiplier equ $+2
        imul eax, eax, strict byte 0
.none:  push eax
        mov eax, [esp+8]
        call PERCENT_ROUTINE
        add eax, [esp+8]
        push 20000
        call AT_MOST_ROUTINE
        pop esi
        ret 8
        times 0x50-($-$$) db 0xCC
from_amity:
        push ecx
        push edx
        push dword [esi+4]
        push ebx
        call office_bonus
        mov ebx, eax
        pop edx
        pop ecx
        jmp 0x5b203e
        times 0x68-($-$$) db 0xCC
from_alliance:
        push ecx
        push edx
        push dword [esi+4]
        push eax
        call office_bonus
        pop edx
        pop ecx
        mov [esp+0x10], eax
        jmp 0x5b617e
        times 0x80-($-$$) db 0xCC
from_other:
        push ecx
        push edx
        push dword [esi+4]
        push eax
        call office_bonus
        pop edx
        pop ecx
covered:
        times 5 nop                 ; the game's five bytes
        jmp 0x5cc2df
        times 152-($-$$) db 0xCC
