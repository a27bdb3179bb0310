; Capital income of the monthly alliance income: for every force f 0..41
; other than the base's own that has a ruler, is allied with the own force
; and whose ruler is in a city of the map: technique points
; Sigma x TC / 10000 and money M x (MC + R(MC x MF / 100)) / 100, each added
; to its total and capped at 32767 (the caller adds the receiving city's
; bonuses). Sigma is the technique sum of f against the own force, M the gold
; income of f's ruler's city, R the game's random draw (none for a bound 0).
; Called by alliance_income for the place of the own force's ruler.
; Entry: esi the place, edi the own force's number. Gives the money in eax
; and the technique points in edx; keeps ebx, esi, edi, ebp.
; TC is the low byte of `capital_tech`, MC x MF / 100 `capital_spread`, MC
; `capital_trade`.
; Assumes: 0x490b00 and 0x490d00 (scenario object) and 0x49e770 (game
; object 0x780b3cc, the place as argument) are members; 0x472150 draws
; 0 .. argument - 1. Their argument cleanup does not matter: the stack is
; restored from ebp.
;@ owner WriteDiplomacyRules
;@ extern 0x490b00 0x490d00 0x49e770 0x472150 0x8e8828 0x8e8af0 0x8ed468 0x8ed4b1
;@ value capital_tech 0xb0 4
;@ value capital_spread 0xe6 1
;@ value capital_trade 0xf4 1
;@ assumes 0x490b00/0x490d00 members of the scenario object and 0x49e770 a member of 0x780b3cc, each with one argument; 0x472150 draws 0 .. argument - 1
%include "rules/diplomacy/blocks/diplomacy.inc"
%include "rules/diplomacy/blocks/alliance.inc"
%define INCOME [ebp-12]             ; M, then the ally's capital first
bits 32
org 0x8ed270
        income_walk 12, 42          ; ebx the ally f
        cmp ebx, edi
        je .next
        imul eax, ebx, FORCE_SIZE
        cmp dword [eax+FORCES+FORCE_RULER], -1
        je .next
        mov eax, edi
        mov edx, ebx
        call ALLIED
        test eax, eax
        jz .next
        imul eax, ebx, FORCE_SIZE
        push dword [eax+FORCES+FORCE_RULER]
        mov ecx, SCENARIO
        call GENERAL_BY_NUMBER
        test eax, eax
        jz .next
        mov eax, [eax+GENERAL_PLACE]
        cmp eax, 41
        ja .next                    ; not in a city
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .next
        mov INCOME, eax

        tech_share ebx, edi, capital_tech, 0xb0, 20     ; TC
        add eax, TECH
        push 32767
        call AT_MOST_ROUTINE
        mov TECH, eax

        gold_share capital_spread, 0xe6, 10, capital_trade, 20  ; MC x MF / 100, MC
        add eax, MONEY
        push 32767
        call AT_MOST_ROUTINE
        mov MONEY, eax
        jmp .next
        times 280-($-$$) db 0xCC
