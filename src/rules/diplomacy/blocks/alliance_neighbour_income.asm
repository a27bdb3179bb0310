; Neighbour income of the monthly alliance income: for each of a city's six
; neighbour cities that a force other than the own one holds and that the
; own force is allied with: money N x (MN + R(MN x MF / 100)) / 100 with the
; trade bonus of the receiving city, capped at 32767, and technique points
; Sigma x TN / 10000 with its learning bonus, capped at 32767, summed over
; the neighbours. N is the neighbour's gold income, Sigma the technique sum
; of the neighbour's force against the own force, R the game's random draw
; (none for a bound 0).
; Called by alliance_income for every city.
; Entry: esi the city's place, edi the own force's number. Gives the money
; in eax and the technique points in edx; keeps ebx, esi, edi, ebp.
; MN x MF / 100 is `neighbour_spread`, MN `neighbour_trade`, TN the low byte
; of `neighbour_tech`.
; Assumes: a city's six neighbour slots are dwords at +0x14 of its record
; (the place object), a number above 41 for none; 0x490d00 (scenario
; object) and 0x49e770 (game object 0x780b3cc) are members with one argument,
; a place's method-table entry 0x40 gives its force number, 0x472150 draws
; 0 .. argument - 1. Argument cleanup does not matter: the stack is restored
; from ebp.
;@ owner WriteDiplomacyRules
;@ extern 0x490d00 0x49e770 0x472150 0x8e8828 0x8e8af0 0x8ed468 0x8ed4b1 0x8ed4e1 0x8ed51d
;@ value neighbour_spread 0x77 1
;@ value neighbour_trade 0x85 1
;@ value neighbour_tech 0xb0 4
;@ assumes six neighbour city numbers as dwords at +0x14 of the city's place object; 0x490d00 and 0x49e770 members with one argument; place method-table entry 0x40 gives its force number
%include "rules/diplomacy/blocks/diplomacy.inc"
%include "rules/diplomacy/blocks/alliance.inc"
%define INCOME [ebp-12]             ; the neighbour's place, then its income
%define FORCE  [ebp-16]             ; the neighbour's force
bits 32
org 0x8ed388
        income_walk 16, NEIGHBOUR_SLOTS     ; ebx the slot
        mov eax, [esi+ebx*4+CITY_NEIGHBOURS]
        cmp eax, 41
        ja .next
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .next
        mov INCOME, eax
        mov ecx, eax
        mov eax, [eax]
        call [eax+PLACE_FORCE_SLOT]
        cmp eax, 41
        ja .next
        cmp eax, edi
        je .next
        mov FORCE, eax
        mov edx, eax
        mov eax, edi
        call ALLIED
        test eax, eax
        jz .next

        gold_share neighbour_spread, 0x77, 5, neighbour_trade, 10  ; MN x MF / 100, MN
        call TRADE_BONUS
        push 32767
        call AT_MOST_ROUTINE
        add MONEY, eax

        tech_share FORCE, edi, neighbour_tech, 0xb0, 10     ; TN
        call LEARNING_BONUS
        push 32767
        call AT_MOST_ROUTINE
        add TECH, eax
        jmp .next
        times 224-($-$$) db 0xCC
