; Spear pierce damage: stores the damage as the covered game instruction does
; (mov [esi+0xc], eax), then adds rate % of it (PercentRoutine): the rate at
; +0x28 for a unit without the technology whose number is at +0x09, the
; rate at +0x29 with it. The technology writer fills +0x09 and +0x29.
; Reached from the jump at 0x5b14ef; goes where the covered game jump leads,
; 0x5b153a.
; Assumes: esi the unit's damage record (its unit the object at esi, whose
; technology test is its routine-table slot 0x60 thiscall with one
; callee-removed argument) and eax the damage at 0x5b14ef.
;@ owner WriteTroopSpecialEffects
;@ extern 0x8e8828 0x5b153a
;@ value technology 0x09 1
;@ data rates 2
;@ value rate 0x28 1
;@ value technology_rate 0x29 1
;@ assumes esi the unit object and eax the damage at 0x5b14ef; the technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8eae18
        mov [esi+0xc], eax
        push eax
        mov ecx, esi
        mov edx, [esi]
technology equ $+1
        push strict byte 1              ; written by the technology writer
        call [edx+UNIT_TECH_TEST]
        cmp eax, 1
        sbb eax, eax                    ; -1 without, 0 with the technology
        movzx ecx, byte [eax+rates+1]
        pop eax
        push ecx
        call PERCENT_ROUTINE
        add [esi+0xc], eax
        jmp 0x5b153a
        times 0x28-($-$$) db 0xCC
rate    equ $
technology_rate equ $+1
rates:  db 0x19, 0x32                   ; written by the writer and the technology writer
        times 48-($-$$) db 0xCC
