; The two development terms of population growth: byte +0x7e (0x910a60,
; city population) or +0x7f (`rural`, 0x910a80, rural population) of the
; owning city's record, times the percentage of the place's kind from the
; tables `city_percents` and `rural_percents` (city, pass, port), / 100.
; Entry: esi the place, edi the owning city's record. Result in eax; keeps
; every other register.
;@ owner WritePopulationRules
;@ entry rural
;@ data city_percents 3
;@ data rural_percents 3
%include "rules/national/blocks/national.inc"
%macro TERM 2                           ; record byte, percents
        mov eax, [esi+PLACE_KIND]
        movzx eax, byte [eax+%2]
        push eax
        movzx eax, byte [edi+%1]
        call PERCENT_ROUTINE
        ret
%endmacro
bits 32
org 0x910a60
city:   TERM 0x7e, city_percents
        times 0x18-($-$$) db 0xCC
city_percents:  db 100, 0, 20
        times 0x20-($-$$) db 0xCC
rural:  TERM 0x7f, rural_percents
        times 0x38-($-$$) db 0xCC
rural_percents: db 100, 0, 20
        times 64-($-$$) db 0xCC
