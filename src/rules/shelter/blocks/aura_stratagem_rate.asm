; Extra aura 3, reached from the jump in the free slot at 0x5af4a4 (the
; stratagem writer's success-rate code, which has just stored the rate at
; [esp+0x10]); goes back to 0x5af4a9. Adds the value of the best slot-3
; source around the casting unit to the stored rate and to eax. Keeps every
; other register.
; Assumes: at 0x5af4a4 esi holds the casting unit.
;@ owner WriteAuraRules
;@ extern 0x5af4a9
;@ assumes esi the casting unit at 0x5af4a4, the rate at [esp+0x10]
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x9126b8
%define RATE 0x10
        push ecx
        push edx
        push esi
        push 3
        call AURA_OF_UNIT
        add eax, [esp+8+RATE]
        mov [esp+8+RATE], eax
        pop edx
        pop ecx
        jmp 0x5af4a9
        times 56-($-$$) db 0xCC
