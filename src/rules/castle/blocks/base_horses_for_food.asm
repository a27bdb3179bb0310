; Horses for food. Entry +0x30 makes the call its jump replaced (the base's
; food consumption, 0x49d200) and hands the result to the routine at
; +0x00: when the base's food falls short of it, the base's horses (weapon
; kind 4) change by shortfall x coefficient / 100, a loss, the coefficient
; taken as unsigned; then the game goes on at 0x59bfe6 with the
; consumption in eax. Entry +0x48 stands for the game's food query called
; at 0x59895c: a base with food answers with its food, one without food
; with its horses.
; Reached from the jump at 0x59bfe1 (+0x30) and the call at 0x59895c (+0x48)
; (CkBxKillHorse).
; Entry +0x30: esi the base, the replaced call's arguments on the stack.
; Entry +0x48: ecx the base. Both keep ebx, esi, edi and ebp; +0x30 also
; keeps ecx and edx.
; Assumes: esi holds the base at 0x59bfe1 and 0x49d200 answers its food
; consumption in eax; 0x486df0 answers a base's food, 0x486950 its stock of
; a weapon kind (argument), 0x4962f0 moves an amount (third argument) of
; weapons of a kind (first and second) to the base, all members of the base.
;@ owner WriteCastleRules
;@ entry after_consumption
;@ entry food_query
;@ extern 0x8e8828 0x49d200 0x486df0 0x486950 0x4962f0 0x59bfe6
;@ value coefficient 0x13 1
;@ assumes esi the base at 0x59bfe1, 0x49d200 its food consumption; 0x486df0 food, 0x486950 stock of a kind, 0x4962f0 (kind, kind, amount) members of the base
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x8ec520

; ecx the base, the consumption the one argument (removed).
pay_with_horses:
        push ebx
        push esi
        mov esi, ecx
        mov ebx, [esp+12]
        call PLACE_FOOD
        sub eax, ebx                ; food - consumption
        jge .done
        nop
coefficient equ $+1
        mov cl, strict byte 50      ; written by the writer
        movzx ecx, cl
        push ecx
        call PERCENT_ROUTINE        ; a loss, rounded toward zero
        push eax
        push 4
        push 4
        mov ecx, esi
        call PLACE_WEAPONS
.done:  pop esi
        pop ebx
        ret 4
        times 0x30-($-$$) db 0xCC

after_consumption:
        call 0x49d200
        push eax
        push ecx
        push edx
        push eax
        mov ecx, esi
        call pay_with_horses
        pop edx
        pop ecx
        pop eax
        jmp 0x59bfe6
        times 0x48-($-$$) db 0xCC

food_query:
        push ecx
        call PLACE_FOOD
        pop ecx
        test eax, eax
        jg .done
        push 4
        call PLACE_STOCK
.done:  ret
        times 96-($-$$) db 0xCC
