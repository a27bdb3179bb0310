; FrontBypassCheck(unit): the unit's technology test for the technology
; number at +0x10 when its troop kind is 4 (cavalry), else 0. The technology
; writer puts its cavalry technology there.
; Called by FrontTroopsBlock. Entry: the unit as the one stack argument,
; which the caller removes. Result in eax; ecx and edx are not kept.
; Assumes: the unit's technology test is its
; routine-table slot 0x60 thiscall with one callee-removed argument.
;@ owner WriteTacticsRules
;@ value technology 0x10 1
;@ assumes the unit's technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x913688
        mov ecx, [esp+4]
        xor eax, eax
        cmp dword [ecx+UNIT_KIND], 4
        jne .done
technology equ $+1
        push strict byte 14             ; written by the technology writer
        mov eax, [ecx]
        call [eax+UNIT_TECH_TEST]
.done:  ret
        times 24-($-$$) db 0xCC
