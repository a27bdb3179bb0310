; Extra aura 4, reached from the jump in the free slot at 0x5af4a9 (the
; stratagem writer's success-rate code, rate at [esp+0x10]); goes back to
; 0x5af4ae. When the target is a unit (an army record of the game), the
; value of the best slot-4 source around the target is taken from the
; stored rate, held within 0..255 (ClampByteRoutine); eax holds the rate
; after it. Keeps every other register.
; Assumes: at 0x5af4a9 edi holds the target of the stratagem.
;@ owner WriteAuraRules
;@ extern 0x5af4ae
;@ assumes edi the stratagem's target at 0x5af4a9, the rate at [esp+0x10]
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x9126f0
%define RATE 0x10
        push ecx
        push edx
        mov eax, edi
        sub eax, ARMY_RECORDS
        cmp eax, ARMY_COUNT * ARMY_RECORD_SIZE
        jae .kept
        push edi
        push 4
        call AURA_OF_UNIT
        neg eax
        add eax, [esp+8+RATE]
        call CLAMP_BYTE_ROUTINE
        mov [esp+8+RATE], eax
.kept:  mov eax, [esp+8+RATE]
        pop edx
        pop ecx
        jmp 0x5af4ae
        times 72-($-$$) db 0xCC
