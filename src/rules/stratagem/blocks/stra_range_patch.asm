; The stratagem range, in place in the game's range code: the value times
; the multiplier (2 as written; the technology writer sets it) plus the fire
; stratagem's range.
; Reached by the game's code at 0x5a3d42; goes on with it at 0x5a3d4a.
; Entry: eax the value the game scales. Keeps every register but eax.
; Assumes: the eight bytes replaced hold the game's own scaling of eax and
; nothing the game needs afterwards.
;@ owner WriteStratagemRules
;@ value multiplier 2 1
;@ value fire_range 5 1
;@ assumes eax holds the value to scale at 0x5a3d42 and the game reads the result from eax at 0x5a3d4a
bits 32
org 0x5a3d42
multiplier equ $+2
        imul eax, eax, strict byte 2
fire_range equ $+2
        add eax, strict byte 1
        lea eax, [eax]
        times 8-($-$$) db 0xCC
