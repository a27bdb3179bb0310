; Values of the hit-and-run state for a unit (esi) that 0x8eac28 +0x48
; accepts: at the jump at 0x5ad9d3 the value in eax becomes 4, at the jump at
; 0x5acd42 the answer of 0x8ec428 for the unit; other units keep the game's
; value. Back behind the sites.
; Assumes: esi the unit and eax the game's value at both sites.
;@ owner WriteTroopSpecialEffects
;@ entry territory_value
;@ extern 0x5ad9d8 0x5acd47
;@ assumes esi the unit and eax the game's value at 0x5ad9d3 and 0x5acd42
bits 32
org 0x8ead68
        push eax
        mov ecx, esi
        call 0x8eac70
        test eax, eax
        pop eax
        jz keep_value
        mov eax, 4
keep_value:
        jmp 0x5ad9d8
        times 0x18-($-$$) db 0xCC
territory_value:
        push eax
        mov ecx, esi
        call 0x8eac70
        test eax, eax
        pop eax
        jz keep_answer
        mov ecx, esi
        call 0x8ec428
keep_answer:
        jmp 0x5acd47
        times 56-($-$$) db 0xCC
