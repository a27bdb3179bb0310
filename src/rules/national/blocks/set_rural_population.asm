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
bits 32
org 0x9101c0
%include "rules/national/blocks/set_population.inc"
        times 0x38-($-$$) db 0xCC
.city:
city_cap equ $+1
        push strict dword 7500000         ; written by the writer
.clamp: call CLAMP_ROUTINE
        mov [edi+SLOT], eax
.done:  pop edi
        pop esi
        ret
.none:  mov eax, esi
        jmp short .done
        times 0x63-($-$$) db 0xCC
.pass:
pass_cap equ $+1
        push strict dword 400000          ; written by the writer
        jmp short .clamp
        times 0x8e-($-$$) db 0xCC
.port:
port_cap equ $+1
        push strict dword 2000000         ; written by the writer
        jmp short .clamp
        times 160-($-$$) db 0xCC
