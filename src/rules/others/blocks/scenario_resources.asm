; Random scenario generator, fifth piece: the resource pass and the entry.
; resource_pass (offset 0): each of the places 0..86 goes through the
; game's routines 0x487780 (with -1), 0x4bca30 and 0x487e20 (with the value
; of 0x487150); then its amounts and amount slots 1-8, 10 and 11 are each
; times 100 - s + random(2 x s) percent, drawn anew for each (s `spread`).
; generator (the call at 0x4a4871): when the scenario is marked random (bit 0
; of the flag byte 0x7201950) runs the five passes in order. The jz at
; `switch` is the writer's switch: 74 runs them, EB never. Keeps every
; register.
; Assumes: the place routines members of the place object, removing their
; argument; a place's amounts lie in its record of the city or pass and
; port tables.
;@ owner WriteOthersRules
;@ entry generator
;@ extern 0x490d00 0x487780 0x4bca30 0x487150 0x487e20 0x8e8828
;@ value spread 0x02 4
;@ site switch 1
;@ assumes the place routines members of the place object removing their argument; a place's amounts in its record of the city or pass and port tables
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/scenario.inc"
bits 32
org 0x8ecb00
resource_pass:
        pushad
spread  equ $+1
        mov ebp, strict dword 20
        xor ebx, ebx
.each:  push ebx
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .next
        mov esi, eax
        push -1
        mov ecx, esi
        call PLACE_RESET
        mov ecx, esi
        call PLACE_RECOUNT
        mov ecx, esi
        call PLACE_VALUE
        push eax
        mov ecx, esi
        call PLACE_APPLY
        cmp ebx, CITY_COUNT
        jae .outpost
        imul edi, ebx, CITY_SIZE
        add edi, CITIES+CITY_AMOUNTS
        jmp short .vary
.outpost:
        imul edi, ebx, OUTPOST_SIZE
        add edi, PASSES-CITY_COUNT*OUTPOST_SIZE+OUTPOST_AMOUNTS
.vary:  xor esi, esi
.amount:
        lea eax, [ebp+ebp]
        push eax
        call GUARDED_DRAW
        add eax, 100
        sub eax, ebp
        push eax
        movzx edx, byte [AMOUNT_OFFSETS+esi]
        mov eax, [edi+edx]
        call PERCENT_ROUTINE
        mov [edi+edx], eax
        inc esi
        cmp esi, AMOUNT_COUNT
        jb .amount
.next:  inc ebx
        cmp ebx, CITY_COUNT+OUTPOST_COUNT
        jb .each
        popad
        ret
        times 0xf8-($-$$) db 0xCC
generator:
        test byte [FLAG_BYTES], RANDOM_SCENARIO
switch:
        jz .skip
        pushad
        call CITY_PASS
        call OUTPOST_PASS
        call GENERAL_PASS
        call FORCE_PASS
        call RESOURCE_PASS
        popad
.skip:  ret
        times 288-($-$$) db 0xCC
