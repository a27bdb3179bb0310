; Random scenario generator, third piece: helpers of the other pieces.
; swap_cities (offset 0; stdcall, two city numbers): the two city records
; exchange their owner, their three amounts, amount slots 1-8, 10 and 11 and
; the morale and public order bytes; slots 0 and 9 (the populations) stay.
; Keeps every register but eax.
; random_city: ecx an owner code (a corps number, NO_OWNER for cities
; without owner, ANY_OWNER for cities with one); answers a random city of
; it, -1 when there is none. Keeps ebx, esi, edi, ebp.
; move_general: eax a city, esi a general record: the general's place and
; location become the city; -1 leaves him where he is. Keeps all but flags.
; amount_offsets: the amounts and slots that move with a city's owner, as
; offsets from its first amount (the same from a pass's or port's).
;@ owner WriteOthersRules
;@ entry random_city
;@ entry move_general
;@ data amount_offsets 13
;@ extern 0x472150
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/scenario.inc"
bits 32
org 0x8ec838
swap_cities:
        push esi
        push edi
        push ecx
        push edx
        mov eax, [esp+20]
        imul esi, eax, CITY_SIZE
        add esi, CITIES
        mov eax, [esp+24]
        imul edi, eax, CITY_SIZE
        add edi, CITIES
        mov eax, [esi+CITY_OWNER]
        xchg eax, [edi+CITY_OWNER]
        mov [esi+CITY_OWNER], eax
        xor ecx, ecx
.amount:
        movzx edx, byte [AMOUNT_OFFSETS+ecx]
        mov eax, [esi+edx+CITY_AMOUNTS]
        xchg eax, [edi+edx+CITY_AMOUNTS]
        mov [esi+edx+CITY_AMOUNTS], eax
        inc ecx
        cmp ecx, AMOUNT_COUNT
        jb .amount
        mov ax, [esi+CITY_MORALE]
        xchg ax, [edi+CITY_MORALE]
        mov [esi+CITY_MORALE], ax
        pop edx
        pop ecx
        pop edi
        pop esi
        ret 8
        times 0x70-($-$$) db 0xCC
random_city:
        push esi
        push edi
        push ebx
        xor edi, edi
        xor ebx, ebx
        mov esi, CITIES
.each:  mov eax, [esi+CITY_OWNER]
        cmp eax, MAX_OWNER
        jbe .owned
        mov eax, NO_OWNER
        cmp ecx, eax
        jmp short .test
.owned: cmp ecx, ANY_OWNER
        je .match
        cmp eax, ecx
.test:  jne .skip
.match: mov [CANDIDATES+edi], bl
        inc edi
.skip:  add esi, CITY_SIZE
        inc ebx
        cmp ebx, CITY_COUNT
        jb .each
        or eax, -1
        test edi, edi
        jz .out
        push edi
        call GUARDED_DRAW
        movzx eax, byte [CANDIDATES+eax]
.out:   pop ebx
        pop edi
        pop esi
        ret
        times 0xc8-($-$$) db 0xCC
move_general:
        test eax, eax
        js .keep
        mov [esi+GENERAL_PLACE], eax
        mov [esi+GENERAL_LOCATION], eax
.keep:  ret
        times 0xe0-($-$$) db 0xCC
amount_offsets:
        db 0x00, 0x04, 0x08                                      ; troops, money, food
        db 0x10, 0x14, 0x18, 0x1c, 0x20, 0x24, 0x28, 0x2c, 0x34, 0x38 ; slots 1-8, 10, 11
        times 352-($-$$) db 0xCC
