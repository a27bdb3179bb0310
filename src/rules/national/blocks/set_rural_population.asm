; SetRuralPopulation (0x9101c0): stores a value, kept within 100 and the
; rural-population cap of the place's kind, into slot 9 of the place's
; amount array and gives the stored value. A place without an array (see
; ReadRuralPopulation) stores nothing and gives the value unchanged.
; The caps are value slots: cities `city_cap`, passes `pass_cap`, ports
; `port_cap`.
; Entry: ecx the place, eax the value. Result in eax; ecx and edx are not
; kept, the rest is.
;@ owner WritePopulationRules
;@ value city_cap 0x39 4
;@ value pass_cap 0x64 4
;@ value port_cap 0x8f 4
%include "rules/national/blocks/national.inc"
%define SLOT RURAL_SLOT
%define CITY_CAP 7500000
%define PASS_CAP 400000
%define PORT_CAP 2000000
bits 32
org 0x9101c0
%include "rules/national/blocks/set_population.inc"
        times 160-($-$$) db 0xCC
