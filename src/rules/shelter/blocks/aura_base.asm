; Base aura, reached from the jump at 0x496a16 inside the army writer's
; ability code; goes back to 0x496a1b. For the unit whose abilities that
; code computes (PlaceArmyRoutine of the person slot at esi) adds the value
; of the best slot-0 source around it to the ability record's attack
; (+0x1D) and defence (+0x1E) bytes, each held within 1..255. Keeps every
; register.
; +0x40 leader (unit), stdcall: the general object of the unit's leader, 0
; when it has none or the game has no such general; ecx and edx are not
; kept.
; Assumes: at 0x496a16 esi holds the ability record, whose first dword is
; the slot of the person whose abilities are computed; 0x490b00 is a member
; of the scenario object taking the general number, which it removes.
;@ owner WriteAuraRules
;@ entry leader
;@ extern 0x496a1b 0x8e88c8 0x8e88b0 0x490b00
;@ assumes esi the ability record (person slot at +0, attack +0x1D, defence +0x1E) at 0x496a16; 0x490b00 thiscall on the scenario object, one callee-removed argument
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x912600
%define ATTACK  0x1d
%define DEFENCE 0x1e
base_aura:
        pushad
        mov ecx, esi
        call PLACE_ARMY_ROUTINE
        test eax, eax
        jz .back
        push eax
        push 0
        call AURA_OF_UNIT
        mov ebx, eax
        movzx eax, byte [esi+ATTACK]
        add eax, ebx
        call CLAMP_BYTE_FROM_ONE
        mov [esi+ATTACK], al
        movzx eax, byte [esi+DEFENCE]
        add eax, ebx
        call CLAMP_BYTE_FROM_ONE
        mov [esi+DEFENCE], al
.back:  popad
        jmp 0x496a1b
        times 0x40-($-$$) db 0xCC
leader:
        mov eax, [esp+4]                ; unit
        mov eax, [eax+UNIT_LEADER]
        test eax, eax
        js .none
        push eax
        mov ecx, SCENARIO
        call GENERAL_BY_NUMBER
        ret 4
.none:  xor eax, eax
        ret 4
        times 96-($-$$) db 0xCC
