; The market modifier (0x9108c0) and the farm modifier (`farm`, 0x910910):
; the income value of a market (farm) facility, scaled by p / 100 with p
; the city (rural) population of the place of the income code's record
; divided by the divisor, held within the lowest and the highest
; percentage; a fifth more when the place answers the game's question 0x120
; (0x121) through slot 0x58 of its routine table. The divisor, lowest and
; highest percentage are value slots; the writer refuses a divisor of 0.
; Reached from the jumps at 0x49e64b and 0x49e8dc of the two income patches;
; go on at 0x49e650 and 0x49e8e1.
; Entry: ebx the facility's income value (the patch loaded it), edi the
; income code's record. Leave the scaled value in ebx; keep esi, edi and ebp.
; Assumes: edi holds the income code's record at both sites and eax, ecx
; and edx are free there; 0x47c4c0 is its member giving the place; the
; question (its number) is the place's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ entry farm
;@ extern 0x47c4c0 0x49e650 0x49e8e1
;@ value market_divisor 0x12 4
;@ value market_lowest 0x1a 1
;@ value market_highest 0x1c 4
;@ value farm_divisor 0x62 4
;@ value farm_lowest 0x6a 1
;@ value farm_highest 0x6c 4
;@ assumes edi the income code's record at 0x49e64b and 0x49e8dc, eax, ecx, edx free; 0x47c4c0 its member giving the place; the question routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
; read, question, continue, entry offset, divisor/lowest/highest labels and values
%macro MODIFIER 10
        mov ecx, edi
        call OBJECT_PLACE
        push eax                        ; the place
        mov ecx, eax
        call %1
        cdq
        times %4+0x11-($-$$) nop
%5 equ $+1
        mov ecx, strict dword %8        ; written by the writer
        idiv ecx
        times %4+0x19-($-$$) nop
%6 equ $+1
        push strict byte %9             ; written by the writer
%7 equ $+1
        push strict dword %10           ; written by the writer
        call CLAMP_ROUTINE              ; the percentage
        push eax
        mov eax, ebx
        call PERCENT_ROUTINE
        mov ebx, eax
        pop ecx                         ; the place
        push %2
        mov eax, [ecx]
        call [eax+EFFECT_SLOT]
        test eax, eax
        jz %%done
        push 20
        mov eax, ebx
        call PERCENT_ROUTINE
        add ebx, eax                    ; a fifth more
%%done: jmp %3
%endmacro
bits 32
org 0x9108c0
market: MODIFIER READ_CITY, 0x120, 0x49e650, 0, market_divisor, market_lowest, market_highest, 1000, 10, 150
        times 0x50-($-$$) db 0xCC
farm:   MODIFIER READ_RURAL, 0x121, 0x49e8e1, 0x50, farm_divisor, farm_lowest, farm_highest, 4000, 10, 150
        times 160-($-$$) db 0xCC
