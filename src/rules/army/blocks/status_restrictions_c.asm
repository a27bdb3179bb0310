; Status restrictions, third part: the stubs of the game checks that the
; unit may not build (bit 8) at 0x5a3a3b, 0x5a3a4c and 0x57c120, may not
; supply (bit 10) at 0x5a39c7 or duel (bit 11) at 0x5a39be (RESTRICTION in
; status.inc), and the two of its zone of control (bit 9):
; `zoc_map`, from the six-byte jump at 0x56e17f in place of the game's call
; through the unit's method table (edx) of its zone-of-control query: 0 for
; a status with bit 9, else that call; back at 0x56e185 either way.
; `zoc_supply`, from the six-byte jump at 0x911f2d inside the supply search
; of WriteArmyRules (block 0x911ef0): with eax the hostile unit found there
; (0 for none), eax becomes 0 when that unit's status has bit 9, so its zone
; does not close the supply line; back at 0x911f33. ecx is not kept.
; Assumes: as status_restrictions_a; at 0x56e17f the six bytes are
; FF 92 94 00 00 00 (call [edx+0x94]) with ecx the unit and edx its method
; table; at 0x911f2d the supply search holds the unit in eax, reads it back
; at 0x911f33 and keeps nothing in ecx.
;@ owner WriteArmyStatusTable
;@ entry build_1
;@ entry build_2
;@ entry build_3
;@ entry zoc_map
;@ entry zoc_supply
;@ entry supply
;@ entry duel
;@ extern 0x912938 0x495600 0x495640 0x495680 0x911f33
;@ assumes each hooked site holds the call of the game's check (unit in ecx, no stack arguments, 0 refusing); 0x56e17f calls [edx+0x94]; the supply search has the unit in eax at 0x911f2d
%include "rules/army/blocks/status.inc"
bits 32
org 0x912aa0
build_1:
        RESTRICTION 8, CHECK_BUILD, 0x5a3a40
        times 0x18-($-$$) db 0xCC
build_2:
        RESTRICTION 8, CHECK_BUILD, 0x5a3a51
        times 0x38-($-$$) db 0xCC
build_3:
        RESTRICTION 8, CHECK_BUILD, 0x57c125
        times 0x58-($-$$) db 0xCC
zoc_map:
        push 0x56e185
        push ecx
        push 9
        call STATUS_BIT_TEST
        pop ecx
        dec eax
        jz .none
        jmp [edx+CHECK_ZOC_SLOT]
.none:  ret
        times 0x78-($-$$) db 0xCC
zoc_supply:
        mov ecx, eax
        jecxz .back
        push eax
        push 9
        call STATUS_BIT_TEST
        dec eax
        pop eax
        jnz .back
        xor eax, eax                ; no zone of control
.back:  jmp 0x911f33
        times 0x90-($-$$) db 0xCC
supply:
        RESTRICTION 10, CHECK_SUPPLY, 0x5a39cc
        times 0xb0-($-$$) db 0xCC
duel:
        RESTRICTION 11, CHECK_DUEL, 0x5a39c3
        times 200-($-$$) db 0xCC
