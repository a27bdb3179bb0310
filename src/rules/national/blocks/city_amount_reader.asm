; The game's reader of a city record's amount slot, rewritten in place: the
; slot's amount (array at +0x4c) only when IsStoredAmountSlot keeps it,
; else 0, so the game's own code no longer sees the populations in slots 0
; and 9.
; Entry: ecx the city record, the slot number as the one stack argument,
; which it removes. Result in eax; keeps every register but eax.
; Assumes: the game's routine at 0x47b350 is a member of the record taking
; the slot number as its one argument.
;@ owner WritePopulationRules
;@ extern 0x910018
;@ assumes 0x47b350 is thiscall on the city record with the slot number as its one callee-removed argument
%include "rules/national/blocks/national.inc"
%define ARRAY 0x4c
bits 32
org 0x47b350
%include "rules/national/blocks/amount_reader.inc"
        times 32-($-$$) db 0xCC
