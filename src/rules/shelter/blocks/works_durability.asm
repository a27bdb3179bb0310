; Durability damage by building, in place in the game's damage routine:
; multiplies the damage on the FPU stack by the factor of the building in
; the table at 0x5b0658 (ten floats: city, pass, port, 阵, 砦, 城塞, two
; unused, 土垒, 石墙) and goes on behind the three fixed factors that the
; game's code held for cities, passes and ports, at 0x5b05a6.
; Assumes: at 0x5b0561 st0 holds the damage and eax the building kind
; 0..9, and the game's code goes on at 0x5b05a6 with the product in st0.
;@ owner WriteShelterRules
;@ extern 0x5b05a6
;@ assumes st0 the damage and eax the building kind 0..9 at 0x5b0561; the game goes on at 0x5b05a6
bits 32
org 0x5b0561
        cmp eax, 9
        ja .kept
        fmul dword [eax*4+0x5b0658]
.kept:  jmp 0x5b05a6
        times 29-($-$$) db 0xCC
