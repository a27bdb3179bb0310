; ConscriptionLoss: the game's call of 0x47b820 that the jump replaced,
; which sees the place as it was, then the population the conscription
; costs. With S the conscripted amount:
; A = S x the rate of the city's owner (data `rates`: computer, player) /
; 100, less a fifth where the place has skill effect 294; w = the city's
; byte +0x7c; L = A x (100 w / (w + 10)) / 100 is taken from the rural
; population and what that did not give from the city population.
; Reached from the jump at 0x5c3bd7; goes on at 0x5c3bdc with the call's
; result in eax and S removed, as the call leaves them.
; Entry: ecx the conscribing city's record, S as the replaced call's one
; stack argument. Keeps ebx, esi, edi, ebp.
; Assumes: 0x47b820 is a member of the city record taking S as its one
; argument, removed; 0x47c4c0 gives the record's place. The place's tests:
; for the player (non-zero for the player's),
; routine-table slot 0x48 thiscall without arguments; for skill effects,
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ extern 0x47b820 0x47c4c0 0x5c3bdc
;@ data rates 2
;@ assumes ecx the city record and S the one argument of the call at 0x5c3bd7, callee-removed; 0x47c4c0 its place; the player test routine-table slot 0x48 thiscall without arguments; the skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
%define RECRUIT 0x47b820
bits 32
org 0x911028
        pop eax                         ; S
        push ecx                        ; the record
        push eax
        push eax
        call RECRUIT                    ; the call the jump replaced
        pop edx                         ; S
        pop ecx
        pushad                          ; the call's result; S at [esp+20]
        mov esi, ecx                    ; the record
        call OBJECT_PLACE
        test eax, eax
        jz .done
        xchg eax, edi                   ; the place
        mov ebp, [edi]                  ; its routine table
        mov ecx, edi
        call [ebp+PLAYER_SLOT]
        cmp eax, 1
        sbb eax, eax                    ; -1 for the computer
        movzx eax, byte [eax+rates+1]
        push eax
        imul eax, [esp+24], -1          ; -S
        call PERCENT_ROUTINE
        xchg eax, ebx                   ; -A
        push 294
        mov ecx, edi
        call [ebp+EFFECT_SLOT]
        test eax, eax
        jz .whole
        push 80                         ; a fifth less with the effect
        mov eax, ebx
        call PERCENT_ROUTINE
        xchg eax, ebx
.whole: movzx ecx, byte [esi+CITY_WEIGHT]
        imul eax, ecx, 100
        add ecx, 10
        cdq
        idiv ecx                        ; the rural share
        push eax
        mov eax, ebx
        call PERCENT_ROUTINE            ; -L
        push eax
        mov ecx, edi
        call ADD_RURAL                  ; the change made, r
        sub ebx, eax                    ; -(A + r)
        push ebx
        mov ecx, edi
        call ADD_CITY
.done:  popad
        jmp 0x5c3bdc
        times 0x7c-($-$$) db 0xCC
rates:  db 50, 100
        times 128-($-$$) db 0xCC
