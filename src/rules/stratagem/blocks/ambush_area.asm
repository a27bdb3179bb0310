; AmbushAreaPatch: whether an ambush may be cast at the target position, in
; place in the game's casting checks: bit t of AmbushAreaMask for the terrain
; t of the position's cell. Set: the game goes on at 0x5a3f1f, else 0x5a3f33.
; Entry: edi the packed target position. Keeps every register but eax.
; Assumes: the target position is in edi at 0x5a3efb and nothing in the
; replaced bytes is needed on either way out.
;@ owner WriteStratagemRules
;@ extern 0x8e8870 0x8e8900 0x5a3f1f 0x5a3f33
;@ assumes edi the packed target position at 0x5a3efb
%include "rules/stratagem/blocks/stratagem.inc"
bits 32
org 0x5a3efb
        push ecx
        mov ecx, edi
        call CELL_TERRAIN_ROUTINE
        push eax                    ; terrain
        mov ecx, [AMBUSH_AREA_MASK]
        call BIT_TEST_ROUTINE
        pop ecx
        test eax, eax
        jnz short 0x5a3f1f
        jmp short 0x5a3f33
        times 9 nop
        times 36-($-$$) db 0xCC
