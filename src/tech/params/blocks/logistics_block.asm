; Logistics: the food a supplied unit takes from its base, S on the stack,
; becomes S x `percent` / 100 (PercentRoutine, towards zero) when the unit's
; force has the technology (`technology`). The technology writer fills both.
; Reached from the jump the writer puts into the free slot of the army
; writer's base supply block (0x912135); goes on behind it, at 0x91213a.
; Entry: [esp] the food S, esi the unit, edi the base. Keeps ebx, esi, edi
; and ebp.
; Assumes: the unit's technology test (the number) is its
; routine-table slot 0x60 thiscall with one callee-removed argument.
;@ owner WriteTechParameters
;@ extern 0x8e8828 0x91213a
;@ value technology 0x05 1
;@ value percent 0x12 1
;@ assumes the unit's technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "tech/params/blocks/tech.inc"
bits 32
org 0x9136a0
        mov ecx, esi
        mov eax, [esi]
technology equ $+1
        push strict byte -1             ; written by the technology writer
        call [eax+UNIT_TECH_TEST]
        test eax, eax
        jz .back
        pop eax
        times 0x11-($-$$) nop
percent equ $+1
        push strict byte 50
        call PERCENT_ROUTINE
        push eax
.back:  jmp 0x91213a
        times 40-($-$$) db 0xCC
