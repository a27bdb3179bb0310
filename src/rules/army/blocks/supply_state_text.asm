; The supply state on the unit panel: "通暢" (0x912180) while the unit's
; supply line is open (SUPPLY_OPEN, 0x912058), else "阻斷" (0x912178), in
; place of the text the game pushed for control 0x1d85; then the game's
; push 0x1d85 that the jump replaced.
; Reached from the jump at 0x642c61; goes back to 0x642c66.
; supply_penalty (+0x40), for base_supply: the morale change (2q - 1) x m
; of a unit that is not supplied through MoraleShowRoutine, q the answer of
; unit query 308 (a unit with it gains instead of losing); ecx the unit, m
; its one argument, removed; eax, ecx and edx are not kept, the rest is.
; Assumes: at 0x642c61 esi is the unit, the game has just pushed the text
; address that control 0x1d85 shows ([esp]), and eax, ecx and edx are free;
; unit queries (the number) go through the unit's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteArmyRules
;@ entry supply_penalty
;@ extern 0x642c66
;@ assumes 0x642c61: esi the unit, [esp] the text address pushed for control 0x1d85; eax, ecx and edx free; unit queries through routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/army/blocks/army.inc"
%define TEXT_BLOCKED    0x912178
%define TEXT_OPEN       0x912180
bits 32
org 0x9121f8
        mov ecx, esi
        call SUPPLY_OPEN
        test eax, eax
        mov eax, TEXT_BLOCKED
        jz .shown
        mov eax, TEXT_OPEN
.shown: mov [esp], eax
        push 0x1d85
        jmp 0x642c66
        times 0x40-($-$$) int3
supply_penalty:
        push esi
        mov esi, ecx
        mov eax, [esi]
        push 308
        call [eax+M_QUERY]
        lea eax, [eax+eax-1]            ; 1 with query 308, else -1
        imul eax, [esp+8]
        push eax
        mov ecx, esi
        call MORALE_SHOW
        pop esi
        ret 4
        times 128-($-$$) db 0xCC
