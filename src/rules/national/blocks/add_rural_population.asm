; AddRuralPopulation (0x910288): sets the place's rural population to its
; value plus the change, within the limits of SetRuralPopulation, and gives
; the change actually made (new value minus old value).
; Entry: ecx the place, the signed change as the one stack argument, which
; it removes. Result in eax; ecx and edx are not kept, the rest is.
;@ owner WritePopulationRules
%include "rules/national/blocks/national.inc"
%define READ READ_RURAL
%define WRITE SET_RURAL
bits 32
org 0x910288
%include "rules/national/blocks/add_population.inc"
        times 40-($-$$) db 0xCC
