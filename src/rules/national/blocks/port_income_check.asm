; The game's code at 0x599642, rewritten in place for independent taxes:
; the place of the object in ebp (game routine 0x4866f0) in edi and in the
; frame word at +0x1c; to 0x5996f9 when there is none; esi cleared; then on
; at 0x599672 when the object answers the game's question 0x59 through
; slot 0x58 of its routine table, else at 0x5996a0.
; Entry: ebp the object. Written on every Apply.
; Assumes: the code behind reads the place from esp+0x1c as well as from
; edi; 0x4866f0 is a member of the object without arguments; the question
; is the object's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ extern 0x4866f0 0x5996f9 0x599672 0x5996a0
;@ assumes ebp the object at 0x599642; the place kept in edi and at esp+0x1c; 0x4866f0 member without arguments; the question routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
bits 32
org 0x599642
        mov ecx, ebp
        call PLACE_OF
        mov edi, eax
        mov [esp+0x1c], eax
        test eax, eax
        jz 0x5996f9
        xor esi, esi
        push 0x59
        mov ecx, ebp
        mov eax, [ebp]
        call [eax+EFFECT_SLOT]
        test eax, eax
        jnz 0x599672
        jmp 0x5996a0
        times 48-($-$$) db 0xCC
