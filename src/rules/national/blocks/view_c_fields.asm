; The field identifiers of view C (groups by the routine table's slot 0x44)
; with the population totals, 8 and 9; its list descriptor points here while
; the population system is on.
;@ owner WritePopulationRules
;@ data ids 40
bits 32
org 0x910500
ids:    dd 1, 5, 10, 12, 11, 8, 9, 6, 7
        times 40-($-$$) db 0xCC
