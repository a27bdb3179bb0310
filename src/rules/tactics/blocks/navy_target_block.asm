; Attacks and stratagems on cells that cannot be entered: the game routine
; 0x4839d0 is called with 1, the per-terrain value is loaded as the covered
; instruction does (mov esi, [edx*4+0x8a5df8]), and the routine is called
; again with the value 0x8a5e44 held before.
; Reached from the jump at 0x483d70 (the site saves eax first); goes back
; to 0x483d75, which restores it.
; Assumes: edx the terrain at 0x483d6f; 0x4839d0 takes one callee-removed
; argument.
;@ owner WriteTroopSpecialEffects
;@ extern 0x4839d0 0x483d75
;@ assumes edx the terrain at 0x483d6f; 0x4839d0 takes one callee-removed argument
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ea600
        push dword [0x8a5e44]
        push edx
        push 1
        call NAVY_FIELD_ROUTINE
        pop edx
        mov esi, [edx*4+TERRAIN_VALUES]
        call NAVY_FIELD_ROUTINE
        jmp 0x483d75
        times 40-($-$$) db 0xCC
