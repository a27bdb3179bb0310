; Command power at a sortie and its recovery each turn (while the split is on).
; +0 sortie, from the jump at 0x5db535: for a unit that is no transport,
; P' = P (the byte at `initial`, 0x911b9f), plus the byte at `office_bonus`
; (10, 0x911bc7) when the game's test 0x49dab0 finds the facility of the
; byte at `office` (41, 0x911bba) at the unit's home place, plus the byte at
; `tech_bonus` (20, 0x911bd7) when the unit's method +0x60 answers non-zero
; for the byte at `tech_number` (16, 0x911bcd); the command power grows by
; ability x P' / 100 + morale x M / 100 (the ability the byte at
; `initial_attr`, 0x911bdb, picks; M the byte at `initial_morale`,
; 0x911bf1). The office bytes are the politics writer's, the technology
; bytes the technology writer's. Then the five bytes the jump replaced
; (pop edi, pop ebp, pop ebx, mov eax, esi) and back to 0x5db53a.
; +0x78 each turn, from the jump at 0x59a2f0: the game's call of 0x4843a0
; that the jump replaced, then the command power grows by ability x R / 100
; for a unit that is no transport (R the byte at `recover`, 0x911c1f, the
; ability the byte at `recover_attr`, 0x911c23); back to 0x59a2f5.
; Assumes: at both sites esi is the new or stepped unit; at 0x5db535 edi,
; ebp and ebx hold the values the game's epilogue pops; at 0x59a2f0 ecx is
; set for the call of 0x4843a0 and eax is free after it; 0x49dab0 is a
; member of the place taking the facility kind as its one removed argument;
; the technology test (the number) is the unit's
; routine-table slot 0x60 thiscall with one callee-removed argument.
;@ owner WriteArmyRules
;@ entry each_turn
;@ extern 0x490d00 0x49dab0 0x495720 0x5db53a 0x4843a0 0x59a2f5
;@ value initial 0x07 1
;@ value office 0x22 1
;@ value office_bonus 0x2f 1
;@ value tech_number 0x35 1
;@ value tech_bonus 0x3f 1
;@ value initial_attr 0x43 1
;@ value initial_morale 0x59 1
;@ value recover 0x87 1
;@ value recover_attr 0x8b 1
;@ assumes 0x5db535 and 0x59a2f0: esi the unit; 0x5db535 before the game's pop edi, pop ebp, pop ebx, mov eax, esi; 0x49dab0 thiscall on the place with the facility kind as one removed argument; the technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "rules/army/blocks/army.inc"
%define HAS_FACILITY    0x49dab0
bits 32
org 0x911b98
        push ebx
        push edi
        cmp dword [esi+UNIT_TYPE], TRANSPORT
initial equ $+1
        push byte 20
        pop edi
        je sortie_done
        push dword [esi+UNIT_HOME]
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz no_office
        xchg ecx, eax
        times 0x21-($-$$) nop
office  equ $+1
        push byte 41
        call HAS_FACILITY
        cmp eax, byte 0
        je no_office
        times 0x2d-($-$$) nop
office_bonus equ $+2
        add edi, byte 10
no_office:
        mov eax, [esi]
        mov ecx, esi
        times 0x34-($-$$) nop
tech_number equ $+1
        push byte 16
        call [eax+M_TEST]
        test eax, eax
        jz no_tech
        times 0x3d-($-$$) nop
tech_bonus equ $+2
        add edi, byte 20
no_tech:
        mov ecx, esi
        times 0x42-($-$$) nop
initial_attr equ $+1
        push byte 3
        call UNIT_ATTRIBUTE
        push edi
        call PERCENT_ROUTINE
        mov ebx, eax
        mov eax, [esi]
        mov ecx, esi
        call [eax+M_MORALE]
        times 0x58-($-$$) nop
initial_morale equ $+1
        push byte 15
        call PERCENT_ROUTINE
        add eax, ebx
        push eax
        mov ecx, esi
        call COMMAND_ADD
sortie_done:  pop edi
        pop ebx
        pop edi
        pop ebp
        pop ebx
        mov eax, esi
        jmp 0x5db53a
        times 0x78-($-$$) int3
each_turn:
        call 0x4843a0
        cmp dword [esi+UNIT_TYPE], TRANSPORT
        je turn_done
        times 0x86-($-$$) nop
recover equ $+1
        push byte 10
        mov ecx, esi
recover_attr equ $+1
        push byte 3
        call UNIT_ATTRIBUTE
        call PERCENT_ROUTINE            ; ability x R / 100, R pushed above
        push eax
        mov ecx, esi
        call COMMAND_ADD
turn_done:  jmp 0x59a2f5
        times 168-($-$$) db 0xCC
