; +0 TurnMoraleRoutine, the per-turn morale update of a unit:
;  1. in enemy territory (TerritoryPlaceRoutine answers 0), unless unit
;     query 305 answers 1: morale -clamp((counter - begin) x rate / 100, 0,
;     limit), counter the sortie-turn counter, begin the byte at `begin`
;     (0x911d75), rate at `rate` (0x911d77), limit at `limit` (0x911d80);
;     through the game's morale routine (the call at `time_away_change`,
;     0x911d8b, where the wilds rule hooks in), not shown;
;  2. elsewhere, when unit query 306 answers 1 and armies are near it
;     (CountArmiesNearRoutine, radius 2): MoraleShowRoutine +5;
;  3. the season, fire and terrain and hunger rules (morale_rules);
;  4. the sortie-turn counter rises by one.
;  Entry: ecx the unit. eax, ecx and edx are not kept; the rest is.
; +0x88 attack morale: MoraleShowRoutine f1 x the byte at `on_success`
;  (0x911ddf) + f2 x the byte at `on_critical` (0x911de8) on the attacking
;  unit; nothing when that is 0. Entry: ecx the attacker, stack arguments
;  f1, f2 (removed). eax, ecx and edx are not kept; the rest is.
; Assumes: unit queries (the number) go through the unit's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteArmyRules
;@ entry attack_morale
;@ extern 0x4964f0
;@ value begin 0x25 1
;@ value rate 0x27 1
;@ value limit 0x30 1
;@ site time_away_change 5
;@ value on_success 0x8f 1
;@ value on_critical 0x98 1
;@ assumes unit queries through routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/army/blocks/army.inc"
%define COUNTER_GET     0x911c60
%define COUNTER_RAISE   0x911c78
%define SEASON_RULE     0x911ca8
%define FIRE_RULE       0x911cf0
%define HUNGER_RULE     0x911d28
bits 32
org 0x911d50
        push esi
        mov esi, ecx
        call TERRITORY_PLACE_ROUTINE
        test eax, eax
        jnz own_territory
        mov ecx, esi
        mov eax, [esi]
        push 305
        call [eax+M_QUERY]
        test eax, eax
        jnz other_rules
        mov ecx, esi
        call COUNTER_GET
begin   equ $+2
        sub eax, byte 0
rate    equ $+1
        push byte 0
        call PERCENT_ROUTINE
        push byte 0
limit   equ $+1
        push byte 0
        call CLAMP_ROUTINE
        neg eax
        push eax
        mov ecx, esi
time_away_change equ $
        call MORALE_CHANGE
        jmp short other_rules
own_territory:
        mov ecx, esi
        mov eax, [esi]
        push 306
        call [eax+M_QUERY]
        test eax, eax
        jz other_rules
        push esi
        push 2
        call COUNT_ARMIES_NEAR
        test eax, eax
        jz other_rules
        push 5
        mov ecx, esi
        call MORALE_SHOW
other_rules:
        call SEASON_RULE
        call FIRE_RULE
        call HUNGER_RULE
        mov ecx, esi
        call COUNTER_RAISE
        pop esi
        ret
        times 0x88-($-$$) int3
attack_morale:
        push esi
        mov esi, ecx
on_success equ $+4
        imul eax, [esp+8], byte 0
        times 0x94-($-$$) nop
on_critical equ $+4
        imul ecx, [esp+12], byte 0
        add eax, ecx
        jz attack_done
        push eax
        mov ecx, esi
        call MORALE_SHOW
attack_done:
        pop esi
        ret 8
        times 176-($-$$) db 0xCC
