; SetCityPopulation (0x910120): stores a value, kept within 100 and the
; city-population cap of the place's kind, into slot 0 of the place's
; amount array and gives the stored value. A place without an array (see
; ReadCityPopulation) stores nothing and gives the value unchanged.
; The caps are value slots: cities `city_cap`, passes `pass_cap`, ports
; `port_cap`.
; Entry: ecx the place, eax the value. Result in eax; ecx and edx are not
; kept, the rest is.
;@ owner WritePopulationRules
;@ value city_cap 0x39 4
;@ value pass_cap 0x64 4
;@ value port_cap 0x8f 4
%include "rules/national/blocks/national.inc"
%define SLOT CITY_SLOT
%define CITY_CAP 1500000
%define PASS_CAP 100000
%define PORT_CAP 500000
bits 32
org 0x910120
%include "rules/national/blocks/set_population.inc"
        times 160-($-$$) db 0xCC
