; Status restrictions, second part: the rest of the stub of bit 4 at
; 0x5a39e2, then the stubs of the game checks that the unit may not attack
; (bit 4) at 0x5a325b, 0x5a4426 and 0x5871d5, use tactics (bit 5) at
; 0x5a3b3b or stratagems (bit 6) at 0x5a31c6 (RESTRICTION in status.inc), and
; `move`, which the calls at 0x578bed and 0x5a8372 reach in place of the
; game's movement check: for a status with bit 7 set it answers 0, else it
; goes on into that check, which returns to the caller.
; Assumes: as status_restrictions_a; the two calls replaced at 0x578bed and
; 0x5a8372 both reached the game's movement check, a member of the unit in
; ecx without stack arguments.
;@ owner WriteArmyStatusTable
;@ entry attack_2
;@ entry attack_3
;@ entry attack_4
;@ entry tactic
;@ entry scheme
;@ entry move
;@ extern 0x495380 0x4953c0 0x495400 0x495440
;@ assumes each hooked site holds the call of the game's check (unit in ecx, no stack arguments, 0 refusing)
%include "rules/army/blocks/status.inc"
bits 32
org 0x9129ec
attack_1_rest:
        call STATUS_BIT_TEST        ; ecx the unit, bit 4 pushed by the first half
        pop ecx
        dec eax
        jnz CHECK_ATTACK
        ret
        times 0x14-($-$$) db 0xCC
attack_2:
        RESTRICTION 4, CHECK_ATTACK, 0x5a3260
        times 0x2c-($-$$) db 0xCC
attack_3:
        RESTRICTION 4, CHECK_ATTACK, 0x5a442b
        times 0x44-($-$$) db 0xCC
attack_4:
        RESTRICTION 4, CHECK_ATTACK, 0x5871da
        times 0x5c-($-$$) db 0xCC
tactic:
        RESTRICTION 5, CHECK_TACTIC, 0x5a3b40
        times 0x7c-($-$$) db 0xCC
scheme:
        RESTRICTION 6, CHECK_SCHEME, 0x5a31cb
        times 0x94-($-$$) db 0xCC
move:
        push ecx
        push 7
        call STATUS_BIT_TEST
        pop ecx
        dec eax
        jnz CHECK_MOVE
        ret
        times 180-($-$$) db 0xCC
