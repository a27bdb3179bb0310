; The hunger test of morale_rules: compares 3 x the unit's consumption per
; turn (the game's routine 0x49d2e0 on 0x780b3cc) with its food, for the
; jle at 0x911d30 that skips the rule when the food lasts three turns.
; Reached from the jump at 0x911d2b; goes back to 0x911d30 with the flags
; of that comparison.
; Entry: esi the unit. eax, ecx and edx are not kept.
; Assumes: 0x49d2e0 is a member of 0x780b3cc taking the unit as its one
; removed argument.
;@ owner WriteArmyRules
;@ extern 0x49d2e0 0x911d30
;@ assumes 0x49d2e0 thiscall on 0x780b3cc with the unit as one removed argument
%include "rules/army/blocks/army.inc"
bits 32
org 0x9136c8
        push esi
        mov ecx, GAME_SUPPLY
        call CONSUMPTION
        lea eax, [eax+eax*2]
        cmp eax, [esi+UNIT_FOOD]
        jmp 0x911d30
        times 24-($-$$) db 0xCC
