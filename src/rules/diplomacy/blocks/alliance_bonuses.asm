; Pieces of the monthly alliance income.
; +0 (tech_sum): the technique sum of an ally, the 16-bit technique points
;    (+0x60 of the technology record) of every technology 0..63 the ally has
;    and the own force lacks. Entry: eax the ally's force number, edx the own
;    force's. Result in eax; ecx and edx are not kept, the rest is.
; `allied`: 1 when force eax holds force edx in its alliance set, else 0.
;    Keeps every register but eax.
; `learning`, `trade`: the bonuses of the receiving city for technique
;    points and money (eax in and out; esi the receiving place): + eax x S /
;    100 when its city has property 2 (learning), resp. + eax x C / 100 for
;    property 0 (trade), then + 50 % when its generals have effect 379,
;    resp. 380. S at `learning_percent`, C at `trade_percent`. Keep every
;    register but eax, ecx and edx.
; Called by alliance_income, alliance_capital_income and
; alliance_neighbour_income.
; Assumes: the place object is the city's record; CityPropertyTest takes the
; object in ecx; a place's effects are those its generals' combined skills
; mark (0x90a198 on the place).
;@ owner WriteDiplomacyRules
;@ entry allied
;@ entry learning
;@ entry trade
;@ extern 0x913860 0x90a198 0x8e8828
;@ value learning_percent 0x8d 1
;@ value trade_percent 0xd5 1
;@ assumes the place object (esi) is the city's record; CityPropertyTest 0x913860 takes the object in ecx; effects 379 and 380 are marked by 0x90a198 on the place
%include "rules/diplomacy/blocks/diplomacy.inc"
bits 32
org 0x8ed468
tech_sum:
        push ebx
        push esi
        push edi
        imul esi, eax, FORCE_SIZE
        imul edi, edx, FORCE_SIZE
        xor eax, eax
        xor ebx, ebx                ; technology j
.tech:  bt [esi+FORCES+FORCE_TECHS], ebx
        jnc .next
        bt [edi+FORCES+FORCE_TECHS], ebx
        jc .next
        imul ecx, ebx, TECH_SIZE
        cmp ebx, 36
        jb .low
        movzx edx, word [ecx+TECHS_HIGH-36*TECH_SIZE+TECH_POINTS_FIELD]
        jmp .add
.low:   movzx edx, word [ecx+TECHS_LOW+TECH_POINTS_FIELD]
.add:   add eax, edx
.next:  inc ebx
        cmp ebx, 64
        jb .tech
        pop edi
        pop esi
        pop ebx
        ret

allied:
        imul eax, eax, FORCE_SIZE
        bt [eax+FORCES+FORCE_ALLIES], edx
        sbb eax, eax
        neg eax
        ret

; Whether the generals of the place in esi have the effect on the stack
; (removed): 1 or 0 in eax. Keeps every register but eax, ecx and edx.
has_effect:
        push ebp
        mov ebp, esp
        push 0                      ; the one-byte mark
        mov eax, esp
        push dword [ebp+8]          ; base: the effect
        push 1                      ; count
        push eax                    ; buffer
        mov ecx, esi
        call PLACE_EFFECT_MARKS
        movzx eax, byte [ebp-4]
        mov esp, ebp
        pop ebp
        ret 4

; A bonus of the receiving city (eax in and out, esi the place): + eax x P /
; 100 when its city has property %1, P the byte at label %3, block offset %4
; (50 as assembled, written by the writer), then + 50 % when its generals have
; effect %2.
%macro city_bonus 4
        push ebx
        mov ebx, eax
        push %1
        mov ecx, esi
        call CITY_PROPERTY_TEST
        test eax, eax
        jz .effect
        times %4-2-($-$$) nop
%3      equ $+2
        imul eax, ebx, strict byte 50   ; written by the writer
        cdq
        mov ecx, 100
        idiv ecx
        add ebx, eax
.effect:
        push %2
        call has_effect
        test eax, eax
        jz .done
        mov eax, ebx
        push 50
        call PERCENT_ROUTINE
        add ebx, eax
.done:  mov eax, ebx
        pop ebx
        ret
%endmacro

learning: city_bonus 2, 379, learning_percent, 0x8d     ; property 2 learning
trade:  city_bonus 0, 380, trade_percent, 0xd5          ; property 0 trade
        times 272-($-$$) db 0xCC
