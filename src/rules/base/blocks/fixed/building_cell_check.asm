; Drops a stale building mark from a map cell: when bit 1 of the cell's first
; byte says it holds a building and that building's table entry (first dword
; at 0x46483b4 + number x 128, the number being the cell's 16-bit field at
; +8) is 0, the bit is cleared and the number set to 0xFFFF. Then the game's
; test of bit 0x40000 of the second dword is repeated and the game goes on
; at 0x57eb9c.
; Reached by the jump at the end of building_cell_hook (0x57eb88), with eax
; the cell and ecx its second dword; every register is kept.
; Assumes: the game at 0x57eb9c takes the flags of test ecx, 0x40000 (see
; building_cell_hook).
;@ owner WriteFixedPatches
;@ extern 0x57eb9c
;@ assumes 0x57eb9c: the game branches on the flags of test ecx, 0x40000
%define BUILDINGS 0x46483b4
bits 32
org 0x8ec2b0
        test byte [eax], 2
        jz .test
        push edx
        movzx edx, word [eax+8]
        shl edx, 7
        cmp dword [edx+BUILDINGS], 0
        pop edx
        jne .test
        and byte [eax], ~2
        mov word [eax+8], 0xffff
.test:  test ecx, 0x40000
        jmp 0x57eb9c
        times 48-($-$$) db 0xCC
