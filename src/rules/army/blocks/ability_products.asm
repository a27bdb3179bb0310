; Game code rewritten in place, 189 bytes: attack, defence and build power
; of the ability computation (after ability_leader, whose values it finds
; on the stack: s, the kind's defence and attack, the common factor, c).
;  - `atk_formula` (the jump at 0x4969a4 to the static or the dynamic
;    formula, 0x8eae78 or 0x8eaeb8 as installed) gives the leader ability A;
;    attack = int(A x kind attack x common factor x the status attack factor
;    at 0x8e82ac + 4s), corrected for morale (morale_correction, k = 0),
;    held within 1..255 (ClampByteRoutine) into the record;
;  - `def_formula` (0x4969dd) and the same for defence (factor at
;    0x8e82cc + 4s, k = 1);
;  - `aura_slot` (0x496a16): a free jump slot for the aura writer, with the
;    record's attack and defence final (esi the record); its code goes on at
;    0x496a1b;
;  - build power = int((B x ratio + constant) x factor), B the leader's
;    ability at the displacement `build_attr` (24 + k, 0x496a35), ratio and
;    constant the floats at 0x8e82ec and 0x8e82f0, factor the float
;    `transport_build` (0x496a24) for a transport, else `battle_build`
;    (0x496a2e); held within 0..255.
; Then on to the movement code at 0x496a61 with c on the stack.
; Assumes: as ability_leader.
;@ owner WriteArmyRules
;@ site atk_formula 5
;@ entry atk_known
;@ site def_formula 5
;@ entry def_known
;@ slot aura_slot
;@ value transport_build 0x80 4
;@ value battle_build 0x8a 4
;@ value build_attr 0x91 1
;@ extern 0x707a74 0x8eaeb8 0x8eaee8
;@ assumes as ability_leader: esi the record, edi the army, ebx the leader's general
%include "rules/army/blocks/army.inc"
%define GAME_SCALE      0x77aa88
%define STATUS_ATTACK   0x8e82ac
%define STATUS_DEFENCE  0x8e82cc
%define BUILD_RATIO     0x8e82ec
%define BUILD_CONSTANT  0x8e82f0
%define MORALE_CORRECTION 0x8eaf18
; A x the kind's value (at [esp+%1] once A is pushed) x the common factor x
; the status factor of table %2; corrected for morale kind %3; into byte %4.
%macro PRODUCT 4
        push eax
        fild dword [esp]
        fimul dword [esp+%1]
        fmul dword [esp+16]
        mov eax, [esp+4]
        fmul dword [%2+eax*4]
        call FLOAT_TO_INT
        push byte %3
        push eax
        mov ecx, edi
        call MORALE_CORRECTION
        call CLAMP_BYTE_FROM_ONE
        mov [esi+%4], al
        pop ecx
%endmacro
bits 32
org 0x4969a4
atk_formula equ $
        jmp 0x8eaeb8                    ; the dynamic formula, as installed
atk_known:
        PRODUCT 12, STATUS_ATTACK, 0, ABILITY_ATTACK
        times 0x39-($-$$) nop
def_formula equ $
        jmp 0x8eaee8
def_known:
        PRODUCT 8, STATUS_DEFENCE, 1, ABILITY_DEFENCE
        times 0x72-($-$$) nop
aura_slot:
        jmp strict near $+5
        cmp dword [edi+UNIT_TYPE], TRANSPORT
        times 0x7f-($-$$) nop
transport_build equ $+1
        mov eax, strict dword 0x3ecccccd ; 0.4
        je build_factor
        times 0x89-($-$$) nop
battle_build equ $+1
        mov eax, strict dword 0x3f800000 ; 1.0
build_factor:
build_attr equ $+3
        movzx ecx, byte [ebx+GENERAL_ABILITY+3]
        push eax
        push ecx
        fild dword [esp]
        fmul dword [BUILD_RATIO]
        fadd dword [BUILD_CONSTANT]
        fmul dword [esp+4]
        call FLOAT_TO_INT
        call CLAMP_BYTE_ROUTINE
        mov [esi+ABILITY_BUILD], al
        add esp, 24                     ; the two values, s, the kind's values, the factor
        jmp short 0x496a61
        times 189-($-$$) db 0xCC
