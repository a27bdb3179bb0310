; Status restrictions, first part. +0: whether bit n of the restriction mask
; of the unit's status is set; a status index past 7 counts as the normal
; state, whose mask is 0. Entry: ecx the unit; n as the one stack argument,
; which it removes. Result in eax (1 or 0); ecx is lost, the rest kept.
; Then one stub per hooked game check (see RESTRICTION in status.inc): the
; unit may not be controlled (bit 0) at 0x57287d, 0x5a4d37 and 0x5ad9a8, may
; not strike back (bit 3) at 0x584c4e, 0x5a6651 and 0x586c75, may not attack
; (bit 4) at 0x5a39e2, whose stub goes on in status_restrictions_b.
; Assumes: the five bytes at each hooked site are the game's call of its own
; check of the action (a member of the unit in ecx, no stack arguments,
; answer in eax, 0 refusing), at the addresses named in status.inc.
;@ owner WriteArmyStatusTable
;@ entry control_1
;@ entry control_2
;@ entry control_3
;@ entry counter_1
;@ entry counter_2
;@ entry counter_3
;@ entry attack_1
;@ extern 0x8e8900 0x495300 0x495340 0x9129ec
;@ assumes each hooked site holds the call of the game's check (unit in ecx, no stack arguments, 0 refusing)
%include "rules/army/blocks/status.inc"
bits 32
org 0x912938
bit_test:
        mov ecx, [ecx+UNIT_STATUS]
        cmp ecx, STATUS_LAST
        jbe .known
        xor ecx, ecx                ; slot 0: no restriction
.known: mov ecx, [ecx*4+STATUS_MASKS]
        jmp BIT_TEST_ROUTINE        ; takes the bit argument, returns to our caller
        times 0x18-($-$$) db 0xCC
control_1:
        RESTRICTION 0, CHECK_CONTROL, 0x572882
        times 0x30-($-$$) db 0xCC
control_2:
        RESTRICTION 0, CHECK_CONTROL, 0x5a4d3c
        times 0x48-($-$$) db 0xCC
control_3:
        RESTRICTION 0, CHECK_CONTROL, 0x5ad9ad
        times 0x60-($-$$) db 0xCC
counter_1:
        RESTRICTION 3, CHECK_COUNTER, 0x584c53
        times 0x78-($-$$) db 0xCC
counter_2:
        RESTRICTION 3, CHECK_COUNTER, 0x5a6656
        times 0x90-($-$$) db 0xCC
counter_3:
        RESTRICTION 3, CHECK_COUNTER, 0x586c7a
        times 0xa8-($-$$) db 0xCC
attack_1:
        push 0x5a39e7               ; the stub of bit 4 at 0x5a39e2, first half
        push ecx
        push 4
        jmp short 0x9129ec
        times 180-($-$$) db 0xCC
