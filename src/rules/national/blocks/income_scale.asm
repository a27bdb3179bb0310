; IncomeScale (0x910960): an income of a pass or port scaled by the game's
; setting d (0x7201978): (5 - d) x 25 % for a place of the player (slot 0x48
; of its routine table answers non-zero), else 100 %, or 125 % when d is 2;
; truncated. Called from the gold and food sites of passes and ports.
; Entry: esi the place, the income as the one stack argument, which it
; removes. Result in eax; keeps every other register.
; Assumes: the player test is the place's
; routine-table slot 0x48 thiscall without arguments, answering in eax and
; keeping ebx, esi, edi, ebp.
;@ owner WritePopulationRules
;@ assumes the player test routine-table slot 0x48 thiscall without arguments, the answer in eax
%include "rules/national/blocks/national.inc"
bits 32
org 0x910960
        push ecx
        push edx
        mov eax, [DIFFICULTY]
        mov ecx, esi
        push eax
        mov eax, [esi]
        call [eax+PLAYER_SLOT]
        pop edx                         ; d
        test eax, eax
        jz .computer
        push 5
        pop eax
        sub eax, edx
        imul eax, eax, 25
        jmp short .scale
.computer:
        push 100
        pop eax
        cmp edx, 2
        jne .scale
        mov al, 125
.scale: push eax
        mov eax, [esp+16]               ; the income
        call PERCENT_ROUTINE
        pop edx
        pop ecx
        ret 4
        times 56-($-$$) db 0xCC
