; Game code rewritten in place, 213 bytes: the first part of the game's
; ability computation of a unit. Leaves on the stack, from the top: the
; troop status index s (ability_status), the kind's defence and attack with
; their technology bonuses, the common factor F x [0x77aa88] x the unit
; factor, and the troop class c; then goes on into 0x4969a4.
;  - c = TroopKindRoutine of the army's current kind;
;  - F = 1.0 + (aptitude level - 3) x the bonus per level (0x8e82a8), the
;    level the leader's aptitude for c; for c = 0, and for kind 9 on a
;    transport, the no-aptitude factor, the float `no_aptitude` (0x496910);
;  - the unit factor is the float at 0x8e82f4 + 4t, t = 1 for a transport;
;  - `cavalry_hook` (0x49695b, 5 bytes, push 0x496b8c as installed) is
;    where the combined cavalry adds its adjustments to the kind's attack
;    and defence, before the technology bonuses;
;  - the bonuses: for i = c - 1 in 0..5, the attack and defence technology
;    numbers at 0x496b8c + i and 0x496b92 + i add the bonus bytes at
;    0x496b98 + i and 0x496b9e + i when unit query (number) answers 1.
; The bonus of one technology is tech_bonus (0x496b5d).
; A record without an army is left as it is: the code goes on at the
; routine's end (0x496b85).
; Assumes: at 0x4968cf esi is the ability record (its first dword the
; slot of the leader's general), ebp the troop kind's data record (attack,
; defence and movement bytes at +0, +1, +2), and ebx, edi and eax .. edx
; are free until the game's epilogue at 0x496b87 restores them; the
; routine's result bytes are the record's (ABILITY_* in army.inc).
;@ owner WriteArmyRules
;@ extern 0x496b85 0x8ebe98
;@ value no_aptitude 0x41 4
;@ site cavalry_hook 5
;@ entry status_known
;@ assumes 0x4968cf: esi the ability record, ebp the troop kind's data record; ebx, edi, eax, ecx, edx free until the epilogue at 0x496b87
%include "rules/army/blocks/army.inc"
%define APTITUDE_BONUS  0x8e82a8
%define GAME_SCALE      0x77aa88
%define UNIT_FACTORS    0x8e82f4
%define TECH_TABLE      0x496b8c
bits 32
org 0x4968cf
        mov ecx, esi
        call PLACE_ARMY_ROUTINE
        xchg edi, eax
        test edi, edi
        jz near 0x496b85
        mov ebx, [esi]                  ; the leader's general
        mov ecx, [edi+UNIT_KIND]
        push ecx
        call TROOP_KIND_ROUTINE
        push eax                        ; c
        test eax, eax
        jle no_aptitude_factor
        cmp ecx, 9
        jne aptitude_factor
        cmp dword [edi+UNIT_TYPE], TRANSPORT
        je no_aptitude_factor
        jmp short aptitude_factor
        times 0x40-($-$$) nop
no_aptitude_factor:
no_aptitude equ $+1
        push strict dword 0x3f19999a    ; 0.6
        jmp short factor_known
aptitude_factor:
        mov eax, [ebx+eax*4+GENERAL_APTITUDE-4]
        sub eax, 3
        push eax
        fild dword [esp]
        fmul dword [APTITUDE_BONUS]
        fld1
        faddp st1
        fstp dword [esp]
factor_known:
        fld dword [esp]
        fmul dword [GAME_SCALE]
        xor ecx, ecx
        cmp dword [edi+UNIT_TYPE], TRANSPORT
        sete cl
        fmul dword [UNIT_FACTORS+ecx*4]
        fstp dword [esp]                ; F x scale x unit factor
        movzx eax, byte [ebp+KIND_ATTACK]
        push eax
        movzx eax, byte [ebp+KIND_DEFENCE]
        push eax
        times 0x8c-($-$$) nop
cavalry_hook equ $
        push strict dword TECH_TABLE
        mov eax, [esp+16]               ; c
        dec eax
        cmp eax, 5
        ja no_bonus
        add eax, [esp]                  ; its attack technology number
        push eax
        push eax
        call TECH_BONUS
        add [esp+12], eax               ; the kind's attack
        pop eax
        add eax, 6                      ; its defence technology number
        push eax
        call TECH_BONUS
        add [esp+4], eax                ; the kind's defence
no_bonus:
        pop ecx
        jmp 0x8ebe98                    ; ability_status
status_known:
        push eax                        ; s
        times 213-($-$$) nop
        times 213-($-$$) db 0xCC
