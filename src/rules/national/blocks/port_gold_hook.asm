; The income a pass or port hands on at 0x5996df with independent taxes:
; half of the gold income of the place (the income object's routine
; 0x49e770) when the place answers the game's question 0x59 through slot
; 0x58 of its routine table, else 0, in esi; then the game's load of ecx
; that the jump replaced. Reached from the jump at 0x5996df; goes on at
; 0x5996e4 (the game's push esi, push edi).
; Entry: edi the place, esi 0 (the rewritten code at 0x599642 cleared it).
; Keeps edi, ebx and ebp.
; Assumes: 0x49e770 is a member of the income object taking the place as
; its one argument, removed; eax and edx are free at the site; the question
; is the place's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ extern 0x49e770 0x5996e4
;@ assumes edi the place at 0x5996df, eax and edx free; 0x49e770 member of 0x780b3cc with the place as its one callee-removed argument; the question routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
bits 32
org 0x910998
        xor esi, esi
        push 0x59
        mov ecx, edi
        mov eax, [edi]
        call [eax+EFFECT_SLOT]
        test eax, eax
        jz .done
        push edi
        mov ecx, INCOME_OBJECT
        call GOLD_INCOME
        sar eax, 1
        mov esi, eax
.done:  mov ecx, SIEGE_OBJECT           ; the load the jump replaced
        jmp 0x5996e4
        times 48-($-$$) db 0xCC
