; The totals of view D: the city population (entry 0x910528) or the rural
; population (entry `rural`, 0x910570) summed over every place whose routine
; table slot 0x40 gives the number that the scenario object's routine
; 0x491270 gives for the shown record (view C's group_total); the sites move
; the total from eax to esi themselves.
; Reached from the calls at 0x4c47e9 and 0x4c47f6.
; Entry: edi the shown record. Result in eax; keeps every other register.
; Assumes: edi holds the shown record at the two sites; 0x491270 is a member
; of the scenario object taking the record as its one argument, removed.
;@ owner WritePopulationRules
;@ entry rural
;@ extern 0x491270
;@ assumes edi the shown record at 0x4c47e9 and 0x4c47f6; 0x491270 thiscall on the scenario object with the record as its one callee-removed argument; slot 0x40 thiscall without arguments
%include "rules/national/blocks/national.inc"
%define GROUP_OF_D 0x491270
%define GROUP_TOTAL 0x910407
bits 32
org 0x910528
        mov eax, READ_CITY
        jmp short totals
        times 0x48-($-$$) db 0xCC
rural:  mov eax, READ_RURAL
totals: push FORCE_SLOT
        push GROUP_OF_D
        push eax
        call GROUP_TOTAL
        ret
        times 144-($-$$) db 0xCC
