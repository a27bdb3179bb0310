; Extra aura 5, reached from the jump at 0x58721a in place of the game's
; call of 0x585510 there; goes back to 0x58721f. Makes that call, then adds
; the value of the best slot-5 source around the unit to its result. Keeps
; what the game's call keeps.
; Assumes: at 0x58721a esi holds the unit, and the game's routine keeps
; esi (it is kept by every routine of the game's convention).
;@ owner WriteAuraRules
;@ extern 0x585510 0x58721f
;@ assumes esi the unit at 0x58721a; 0x585510 keeps esi
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x912738
        call 0x585510
        push ecx
        push edx
        push eax
        push esi
        push 5
        call AURA_OF_UNIT
        pop ecx
        add eax, ecx
        pop edx
        pop ecx
        jmp 0x58721f
        times 56-($-$$) db 0xCC
