; Random scenario generator, second piece: the force pass and the pass of
; passes and ports.
; force_pass (offset 0): the game's refresh 0x4b53c0 of each of the 42
; force objects, then 0x4be2a0 of each of the 42 corps objects.
; outpost_pass: each pass and port takes the owner of the city it belongs
; to, that city's morale byte, and its amounts and amount slots 1-8, 10 and
; 11 times `ratio_a` .. `ratio_d` percent (the same percentage in all four).
; Both take no arguments and keep ebx, esi, edi, ebp.
; Assumes: 0x4839f0 a member of the scenario object answering the city of a
; place number (anything above 41 for none); the refresh routines members
; without arguments; the pass and port records follow one another from
; 0x7207b00, owner at +0x20, amounts at +0x24, morale byte at +0x60.
;@ owner WriteOthersRules
;@ entry outpost_pass
;@ extern 0x490aa0 0x490ad0 0x4b53c0 0x4be2a0 0x4839f0 0x8e8828
;@ value ratio_a 0xe4 1
;@ value ratio_b 0xf6 1
;@ value ratio_c 0x108 1
;@ value ratio_d 0x128 1
;@ assumes 0x4839f0 a member of the scenario object giving the city of a place; the refresh routines members without arguments; pass and port records from 0x7207b00 with the owner at +0x20, amounts at +0x24, morale at +0x60
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/scenario.inc"

; Calls `routine` on every object that look-up `lookup` gives for 0..41.
%macro each_object 2
        xor ebx, ebx
%%each: push ebx
        mov ecx, SCENARIO
        call %1
        test eax, eax
        jz %%next
        mov ecx, eax
        call %2
%%next: inc ebx
        cmp ebx, 42
        jb %%each
%endmacro

; One of the three amounts: the city's times the ratio.
%macro ratio_amount 2
        mov eax, [esi+CITY_AMOUNTS+%1]
%2      equ $+1
        push strict byte 10
        call PERCENT_ROUTINE
        mov [edi+OUTPOST_AMOUNTS+%1], eax
%endmacro

bits 32
org 0x8ec6e8
force_pass:
        push ebx
        each_object FORCE_BY_NUMBER, FORCE_REFRESH
        each_object CORPS_BY_NUMBER, CORPS_REFRESH
        pop ebx
        ret
        times 0x40-($-$$) db 0xCC
outpost_pass:
        pushad
        mov ebx, CITY_COUNT
        mov edi, PASSES
.each:  push ebx
        mov ecx, SCENARIO
        call CITY_OF_PLACE
        cmp eax, CITY_COUNT-1
        ja .next
        imul esi, eax, CITY_SIZE
        add esi, CITIES
        mov eax, [esi+CITY_OWNER]
        mov [edi+OUTPOST_OWNER], eax
        mov al, [esi+CITY_MORALE]
        mov [edi+OUTPOST_MORALE], al
        times 0xe0-($-$$) nop
        ratio_amount 0, ratio_a
        times 0xf2-($-$$) nop
        ratio_amount 4, ratio_b
        times 0x104-($-$$) nop
        ratio_amount 8, ratio_c
        xor ecx, ecx
.slot:  movzx edx, byte [SLOT_OFFSETS+ecx]
        mov eax, [esi+edx+CITY_AMOUNTS]
        times 0x127-($-$$) nop
ratio_d equ $+1
        push strict byte 10
        call PERCENT_ROUTINE
        mov [edi+edx+OUTPOST_AMOUNTS], eax
        inc ecx
        cmp ecx, SLOT_COUNT
        jb .slot
.next:  add edi, OUTPOST_SIZE
        inc ebx
        cmp ebx, CITY_COUNT+OUTPOST_COUNT
        jb .each
        popad
        ret
        times 336-($-$$) db 0xCC
