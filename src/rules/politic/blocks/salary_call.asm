; Salary of an object, in place of the game's call at 0x49f9fe and 0x59099e:
; the game's salary (0x49f2a0 on the facility object 0x780b3cc with the
; site's argument), less the salary office's saving at the object's place.
; Entry: ecx the object, one stack argument, removed. Result in eax; ecx and
; edx are not kept.
; Assumes: 0x49f2a0 takes its one argument and removes it; 0x4866f0 is the
; object's place (thiscall, no arguments).
;@ owner WritePoliticRules
;@ extern 0x49f2a0 0x4866f0
;@ assumes 0x49f2a0 thiscall on 0x780b3cc with one callee-removed argument
%include "rules/politic/blocks/politic.inc"
%define GAME_SALARY 0x49f2a0
bits 32
org 0x8ecc20
        push ecx
        push dword [esp+8]
        mov ecx, FACILITIES
        call GAME_SALARY
        pop ecx
        push eax
        call PLACE_OF
        push eax
        call SALARY_SAVING
        ret 4
        times 32-($-$$) db 0xCC
