; DisasterLoss (0x911238): plague (i = 0) or locusts (1) at a place: with
; the table t of i (data `plague`: city minimum, city span, rural minimum,
; rural span, in percent; `locusts` the same), the city population loses
; t0 + a draw 0 .. t1 per cent and the rural population t2 + a draw 0 .. t3,
; each loss halved (down) with skill effect 280; the sum of both changes is
; noticed for the place.
; Entry: (place, i) on the stack, removed. Keeps every register.
; Assumes: the skill-effect test (the effect) is the place's
; routine-table slot 0x58 thiscall with one callee-removed argument,
; answering in eax and keeping ebx, esi, edi, ebp.
;@ owner WritePopulationRules
;@ assumes the skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument, the answer in eax
;@ data plague 4
;@ data locusts 4
%include "rules/national/blocks/national.inc"
%macro LOSS 4                           ; read, add, minimum offset, span offset: eax the change
        movzx eax, byte [edi+%4]
        inc eax
        call DRAW
        movzx ecx, byte [edi+%3]
        add eax, ecx
        push eax
        mov ecx, esi
        call %1
        call PERCENT_ROUTINE
        mov ecx, ebp
        sar eax, cl
        neg eax
        push eax
        mov ecx, esi
        call %2
%endmacro
bits 32
org 0x911238
        pushad
        mov esi, [esp+36]               ; the place
        mov edi, [esp+40]
        lea edi, [edi*4+plague]         ; its table
        push 280
        mov ecx, esi
        mov eax, [esi]
        call [eax+EFFECT_SLOT]
        neg eax
        sbb eax, eax
        neg eax
        xchg eax, ebp                   ; 1 halves
        LOSS READ_CITY, ADD_CITY, 0, 1
        xchg eax, ebx
        LOSS READ_RURAL, ADD_RURAL, 2, 3
        add eax, ebx
        push esi
        push 5
        push eax
        call NOTIFY
        popad
        ret 8
        times 0xa8-($-$$) db 0xCC
plague:  db 2, 2, 4, 4
locusts: db 0, 2, 0, 4
        times 184-($-$$) db 0xCC
