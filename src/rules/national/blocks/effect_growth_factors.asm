; CityEffectFactor (0x910bb8) and RuralEffectFactor (`rural`, 0x910c00): a
; growth amount at 150 % when the place has skill effect 290 (292), else at
; 120 % with 291 (293), else unchanged.
; Entry: eax the amount, esi the place. Result in eax; ecx and edx are not
; kept, the rest is.
; Assumes: the skill-effect test (the effect) is the place's
; routine-table slot 0x58 thiscall with one callee-removed argument,
; answering in eax and keeping ebx, esi, edi, ebp.
;@ owner WritePopulationRules
;@ entry rural
;@ assumes the skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument, the answer in eax
%include "rules/national/blocks/national.inc"
%macro EFFECTS 1                        ; first effect
        push ebx
        push eax
        push %1
        mov ecx, esi
        mov eax, [esi]
        call [eax+EFFECT_SLOT]
        mov ebx, 150
        test eax, eax
        jnz %%scale
        push %1+1
        mov ecx, esi
        mov eax, [esi]
        call [eax+EFFECT_SLOT]
        mov ebx, 120
        test eax, eax
        jnz %%scale
        mov ebx, 100
%%scale:
        pop eax
        push ebx
        call PERCENT_ROUTINE
        pop ebx
        ret
%endmacro
bits 32
org 0x910bb8
city:   EFFECTS 290
        times 0x48-($-$$) db 0xCC
rural:  EFFECTS 292
        times 144-($-$$) db 0xCC
