; MoraleCritBlock: adds the morale term to the critical-rate sum,
; max(0, morale - threshold) x p / 100 (PercentRoutine), then a free jump
; slot, then holds the sum within 0..100 (ClampRoutine).
; Called from CritCallPatch (0x5ae8ba).
; Entry: eax the sum, esi the unit. Result in eax; keeps ebx, esi, edi, ebp.
; Assumes: the unit's morale comes from its method at byte offset 0x54 (a
; member without arguments) as a value below 256.
;@ owner WriteTacticsRules
;@ extern 0x8e8828 0x8e8930
;@ value threshold 9 1
;@ value percent 16 1
;@ slot free_slot
;@ assumes the unit's morale is its method at 0x54 without arguments, below 256
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8eae48
        push eax
        mov ecx, esi
        mov eax, [esi]
        call [eax+UNIT_MORALE]
threshold equ $+1
        sub al, strict byte 80          ; written by the writer
        jnc .above
        xor eax, eax
.above: pop ecx
percent equ $+1
        push strict byte 0              ; written by the writer
        call PERCENT_ROUTINE
        add eax, ecx
free_slot:
        jmp strict near $+5
        push 0
        push 100
        call CLAMP_ROUTINE
        ret
        times 48-($-$$) db 0xCC
