; The cost of command 7 for an object, in place of the game's own cost
; routine: office_halved_cost (command_cost.inc), halved at a place where the
; office `office` stands (0x29 as written).
; Entry, result and kept registers as office_halved_cost.
; Assumes: as office_halved_cost (the place and facility routines it calls).
;@ owner WritePoliticRules
;@ extern 0x4866f0 0x49dab0
;@ value office 0x1f 1
;@ assumes 0x4866f0 thiscall place of the object; 0x49dab0 thiscall on 0x780b3cc (place, kind) removing both
%include "rules/politic/blocks/politic.inc"
%include "rules/politic/blocks/command_cost.inc"
bits 32
org 0x5c4080
        office_halved_cost 7, office, 0x29
        times 80-($-$$) db 0xCC
