; Drum tower attack bonus, two entries: +0 reached from the jump at
; 0x5afe1d (goes back to 0x5afe22), +0x10 from the jump at 0x5b07d2 (goes
; back to 0x5b07d7). Each calls the game's drum tower routine 0x4843a0,
; keeps its result in the frame slot the game keeps it in, and gives it
; times the attack step (the writer's byte at +0x0A and +0x1A, 1 as
; written) in eax.
; Assumes: the game's code at both sites calls 0x4843a0 with the arguments
; it has pushed, keeps the result at [ebp-0x10] and goes on with eax.
;@ owner WriteShelterRules
;@ entry building
;@ extern 0x4843a0 0x5afe22 0x5b07d7
;@ value unit_step 0x0a 1
;@ value building_step 0x1a 1
;@ assumes 0x4843a0 called with the site's arguments; its result kept at [ebp-0x10] at both sites
bits 32
org 0x8ea560
%define KEPT [ebp-0x10]
unit:
        call 0x4843a0
        mov KEPT, eax
unit_step equ $+2
        imul eax, eax, strict byte 1    ; written by the writer
        jmp 0x5afe22
        times 0x10-($-$$) db 0xCC
building:
        call 0x4843a0
        mov KEPT, eax
building_step equ $+2
        imul eax, eax, strict byte 1    ; written by the writer
        jmp 0x5b07d7
        times 40-($-$$) db 0xCC
