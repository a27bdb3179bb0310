; The field identifiers of view B (places) with the two population columns,
; 43 and 44; its list descriptor points here while the population system is
; on.
;@ owner WritePopulationRules
;@ data ids 40
bits 32
org 0x9103d8
ids:    dd 1, 4, 12, 14, 43, 44, 29, 30
        times 40-($-$$) db 0xCC
