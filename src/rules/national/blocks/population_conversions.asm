; The conversions between city and rural population, run by GrowthPass for
; each place with o its public-order term and T the threshold (value slots
; `threshold`, `threshold_check` and `threshold_step`, one value).
; CityToRuralConversion (0x910ca8): with d = T - o at least 0, p = 1 + a
; draw 0 .. min(d, 20) / 4; p % of the city population go to the rural
; population, and what that took in is taken from the city population.
; RuralToCityConversion (`rural_to_city`, 0x910cf0): with d = o - T at least
; 0, p as above; p % of the rural population times the coefficient (value
; slot `coefficient`) / the owning city's byte +0x7c go to the city
; population, and what that took in is taken from the rural population; a
; city whose byte +0x7c is 0 converts nothing.
; Entry: esi the place, edi the owning city's record. Keep ebx, esi, edi
; and ebp.
;@ owner WritePopulationRules
;@ entry rural_to_city
;@ value threshold 0x0a 1
;@ value threshold_check 0x50 1
;@ value threshold_step 0x55 1
;@ value coefficient 0x7e 1
%include "rules/national/blocks/national.inc"
%macro SHARE 0                          ; eax d >= 0: the percentage p
        push 0
        push 20
        call CLAMP_ROUTINE
        shr eax, 2
        inc eax
        call DRAW
        inc eax
%endmacro
bits 32
org 0x910ca8
city_to_rural:
        call PUBLIC_ORDER
        neg eax
        nop
threshold equ $+2
        add eax, strict byte 80         ; written by the writer
        jl .done
        SHARE
        push eax
        mov ecx, esi
        call READ_CITY
        call PERCENT_ROUTINE
        push eax
        mov ecx, esi
        call ADD_RURAL
        neg eax
        push eax
        mov ecx, esi
        call ADD_CITY
.done:  ret
        times 0x48-($-$$) db 0xCC
rural_to_city:
        call PUBLIC_ORDER
        nop
threshold_check equ $+2
        cmp eax, strict byte 80         ; written by the writer
        jl .done
threshold_step equ $+2
        sub eax, strict byte 80         ; written by the writer
        cmp byte [edi+CITY_WEIGHT], 0
        je .done
        SHARE
        push eax
        mov ecx, esi
        call READ_RURAL
        call PERCENT_ROUTINE
        times 0x7c-($-$$) nop
coefficient equ $+2
        imul eax, eax, strict byte 10   ; written by the writer
        movzx ecx, byte [edi+CITY_WEIGHT]
        cdq
        idiv ecx
        push eax
        mov ecx, esi
        call ADD_CITY
        neg eax
        push eax
        mov ecx, esi
        call ADD_RURAL
.done:  ret
        times 160-($-$$) db 0xCC
