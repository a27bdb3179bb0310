; PlunderLoss: when an internal-affairs facility is destroyed by a valid
; attacking army without skill effect 298, and the facility's place lacks
; effect 272: p = (1 + a draw 0 .. P - 1) x (2 with effect 297 of the army,
; else 1), P the value slot `ratio` (0 draws nothing and loses as 1 does);
; the place loses p % of its rural population, noticed for the facility.
; Then the game's code that the jump replaced.
; Reached from the jump at 0x4ba6c1; goes on at 0x4ba6c7.
; Entry: ebx the facility, esi the attacking army. Keeps every register but
; those the replaced code sets (eax, ecx, edi).
; Assumes: the destroying code holds the facility in ebx (its mov ecx, ebx)
; and the attacking army in esi at 0x4ba6c1; 0x47c4c0 gives the facility's
; place; the skill-effect test of the army and of the place is their
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ extern 0x47a630 0x47c4c0 0x4ba6c7
;@ value ratio 0x46 1
;@ assumes ebx the facility and esi the attacking army at 0x4ba6c1; 0x47c4c0 the facility's place; the skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
bits 32
org 0x911140
        pushad
        mov ecx, esi
        call IS_VALID
        test eax, eax
        jz .done
        mov edi, [esi]                  ; the army's routine table
        push 298
        mov ecx, esi
        call [edi+EFFECT_SLOT]
        test eax, eax
        jnz .done
        push 297
        mov ecx, esi
        call [edi+EFFECT_SLOT]
        neg eax
        sbb eax, eax
        neg eax
        xchg eax, ebp                   ; 1 doubles
        mov ecx, ebx
        call OBJECT_PLACE
        test eax, eax
        jz .done
        xchg eax, edi                   ; the place
        push 272
        mov ecx, edi
        times 0x45-($-$$) nop
ratio   equ $+1
        push strict byte 2              ; written by the writer
        pop esi                         ; (the army is not needed again)
        mov eax, [edi]
        call [eax+EFFECT_SLOT]
        test eax, eax
        jnz .done
        xchg eax, esi
        call DRAW
        inc eax
        mov ecx, ebp
        shl eax, cl
        push eax                        ; p
        mov ecx, edi
        call READ_RURAL
        call PERCENT_ROUTINE
        neg eax
        push eax
        mov ecx, edi
        call ADD_RURAL
        push ebx
        push 5
        push eax
        call NOTIFY
.done:  popad
        mov eax, [ebx]                  ; the code the jump replaced
        xor edi, edi
        mov ecx, ebx
        jmp 0x4ba6c7
        times 136-($-$$) db 0xCC
