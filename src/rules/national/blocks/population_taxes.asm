; CityTax (0x9107f0) and RuralTax (`rural_tax`, 0x910840): the square root
; of the place's city (rural) population times the tax factor of its kind
; (tables `city_factors`, `rural_factors`: city, pass, port, floats),
; rounded to the nearest integer; raised by half of itself (truncated) when
; the place answers the game's question 0x119 (0x11a) through slot 0x58 of
; its routine table. A place of no known kind yields 0.
; Entry: ecx the place. Result in eax; ecx and edx are not kept, the rest is.
; Assumes: the question is the place's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ entry rural_tax
;@ data city_factors 16
;@ data rural_factors 16
;@ assumes the question routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
%macro TAX 3                            ; population routine, factors, question
        push esi
        mov esi, ecx
        call %1
        push eax
        mov eax, [esi+PLACE_KIND]
        cmp eax, 2
        ja %%none
        fild dword [esp]
        fsqrt
        fmul dword [eax*4+%2]
        fistp dword [esp]
        push %3
        mov ecx, esi
        mov eax, [esi]
        call [eax+EFFECT_SLOT]
        test eax, eax
        pop eax
        jz %%done
        mov ecx, eax
        shr ecx, 1                      ; the tax is never negative
        add eax, ecx
        jmp short %%done
%%none: pop eax
        xor eax, eax
%%done: pop esi
        ret
%endmacro
bits 32
org 0x9107f0
        TAX READ_CITY, city_factors, 0x119
        times 0x40-($-$$) db 0xCC
city_factors:  dd 1.0, 1.0, 1.0
        times 0x50-($-$$) db 0xCC
rural_tax:
        TAX READ_RURAL, rural_factors, 0x11a
        times 0x90-($-$$) db 0xCC
rural_factors: dd 5.0, 5.0, 5.0
        times 160-($-$$) db 0xCC
