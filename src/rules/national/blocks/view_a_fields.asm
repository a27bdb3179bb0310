; The field identifiers of view A (city records) with the two population
; columns, 60 and 61; its list descriptor points here while the population
; system is on.
;@ owner WritePopulationRules
;@ data ids 40
bits 32
org 0x910320
ids:    dd 1, 30, 5, 4, 41, 15, 60, 61, 38
        times 40-($-$$) db 0xCC
