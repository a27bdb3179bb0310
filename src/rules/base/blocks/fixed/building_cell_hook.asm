; Game code rewritten in place, 20 bytes, where the game takes the map cell
; of a position and tests bit 0x40000 of its second dword: takes the cell
; (MapCellRoutine), loads its second dword, takes the 16-bit value the game
; keeps on its stack, and hands them to building_cell_check (0x8ec2b0), which
; repeats the test and goes on at 0x57eb9c, right after this code.
; Leaves eax the cell, ecx its second dword, edx the 16-bit value.
; Assumes: at 0x57eb88 eax holds the packed position and the 16-bit value
; lies at [esp+0x10]; the game after 0x57eb9c uses ecx (the second dword,
; with the flags of the test) and edx.
;@ owner WriteFixedPatches
;@ assumes 0x57eb88: eax the packed position, the 16-bit value at [esp+0x10]; at 0x57eb9c ecx the second dword with the test's flags
%define VALUE_AT 0x10
bits 32
org 0x57eb88
        mov ecx, eax
        call 0x8e8840                   ; MapCellRoutine: eax = the cell
        mov ecx, [eax+4]
        movzx edx, word [esp+VALUE_AT]
        jmp 0x8ec2b0
        times 20-($-$$) db 0xCC
