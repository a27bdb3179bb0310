; Supply distance of a unit in turns: the route cost from its home place to
; its position through the game's route search (between SEARCH_BEGIN and
; SEARCH_END, so that zones of control close positions and the steps are
; counted), divided by the transport speed, plus 1; 999 when the unit has
; no home place below 87 or there is no route.
; The transport speed is the byte at `speed` (0x911fc6, the transport base
; movement), plus `tech_factor` (0x911fd5) x unit query `tech_number`
; (0x911fcb), plus 4 x unit query 143, and at least 1: a speed of 0 would
; divide by zero in the game.
; Called by the supply blocks. Entry: ecx the unit. Result in eax; ecx and
; edx are not kept, the rest is.
; Assumes: 0x567620 is the game's route search (the routine that holds the
; step at 0x5676fe), a member of the starting place taking the target
; position as its one removed argument and giving the route cost, negative
; for no route; unit queries (the number) go through the unit's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteArmyRules
;@ extern 0x490d00 0x567620
;@ value speed 0x46 1
;@ value tech_number 0x4b 1
;@ value tech_factor 0x55 1
;@ assumes 0x567620: the route search, thiscall on the starting place with the target position as one removed argument, negative for no route; unit queries through routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/army/blocks/army.inc"
%define ROUTE_SEARCH    0x567620
%define SEARCHER        0x911f70
bits 32
org 0x911f80
        push ebx
        push esi
        push edi
        mov esi, ecx
        mov [SEARCHER], ecx
        mov eax, [esi+UNIT_HOME]
        cmp eax, 87
        jae .none
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .none
        mov ebx, eax
        call SEARCH_BEGIN
        push dword [esi+UNIT_POS]
        mov ecx, ebx
        call ROUTE_SEARCH
        mov ebx, eax
        call SEARCH_END
        test ebx, ebx
        js .none
        times 0x45-($-$$) nop
speed   equ $+1
        push byte 16
        pop edi
        mov eax, [esi]
tech_number equ $+1
        push byte 32
        mov ecx, esi
        call [eax+M_QUERY]
        times 0x53-($-$$) nop
tech_factor equ $+2
        imul eax, eax, byte 3
        add edi, eax
        mov eax, [esi]
        push 143
        mov ecx, esi
        call [eax+M_QUERY]
        lea ecx, [edi+eax*4]
        cmp ecx, 1
        adc ecx, 0                      ; at least 1
        xchg eax, ebx                   ; the route cost
        cdq
        idiv ecx
        inc eax
        jmp short .done
.none:  mov eax, 999
.done:  pop edi
        pop esi
        pop ebx
        ret
        times 136-($-$$) db 0xCC
