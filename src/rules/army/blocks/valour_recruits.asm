; Valour recruits: when the recruiting city has city property 6 (劲勇,
; CityPropertyTest 0x913840), the morale the game is about to give its
; recruits becomes full morale (the game's routine 0x487010); then the
; instruction the hook replaced, mov ecx, 0x799895c.
; Reached from the jump at 0x5c3bf5 (written while CkBxWarriorCity is on);
; goes back to 0x5c3bfa.
; Assumes: at 0x5c3bf5 edi is the recruiting city and eax the recruits'
; morale; 0x487010 takes no arguments and gives the full morale; ecx and
; edx are free there.
;@ owner WriteArmyRules
;@ extern 0x487010 0x5c3bfa
;@ assumes 0x5c3bf5: edi the recruiting city, eax the recruits' morale, ecx and edx free; 0x487010 without arguments gives full morale
%include "rules/army/blocks/army.inc"
bits 32
org 0x913940
        push eax
        push 6
        mov ecx, edi
        call CITY_PROPERTY_TEST
        test eax, eax
        pop eax
        jz .keep
        call FULL_MORALE
.keep:  mov ecx, 0x799895c
        jmp 0x5c3bfa
        times 40-($-$$) db 0xCC
