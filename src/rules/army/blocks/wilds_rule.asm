; The wilds rule, after the enemy-territory morale change of
; TurnMoraleRoutine: that change (the call the hook replaced, its argument
; pushed), then morale -(q x the byte at `extra`, 0x91399b) through the
; game's morale routine, q the answer of CityPropertyTest 0x913860 for
; property 7 (蛮荒) on the unit: 1 when the territory it stands in belongs
; to a city with that property (the test resolves the territory's city
; through CellTerritoryRoutine, the game's place look-up and its validity
; test).
; Reached from the jump at 0x911d8b; goes back to 0x911d90.
; Entry: esi the unit, ecx the unit and the change pushed for the call.
; eax, ecx and edx are not kept.
;@ owner WriteArmyRules
;@ extern 0x4964f0 0x911d90
;@ value extra 0x33 1
%include "rules/army/blocks/army.inc"
bits 32
org 0x913968
        call MORALE_CHANGE
        push 7
        mov ecx, esi
        call OWNER_PROPERTY_TEST
        times 0x31-($-$$) nop
extra   equ $+2
        imul eax, eax, byte 0
        neg eax
        jz .back
        push eax
        mov ecx, esi
        call MORALE_CHANGE
.back:  jmp 0x911d90
        times 72-($-$$) db 0xCC
