; The field identifiers of view D (groups by the routine table's slot 0x40)
; with the population totals, 47 and 48; its list descriptor points here
; while the population system is on.
;@ owner WritePopulationRules
;@ data ids 32
bits 32
org 0x910628
ids:    dd 1, 21, 22, 24, 23, 47, 48
        times 32-($-$$) db 0xCC
