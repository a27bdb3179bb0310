; Game code rewritten in place, 22 bytes, where the game divides a
; transport's food by its ration: a jump to transport_food_turns
; (0x8ea9c8), which comes back behind it with edi and eax set, then the
; division. The game goes on at 0x615e6c with the turns in eax.
; Assumes: the game reads the quotient from eax at 0x615e6c; edx and ecx
; are free there.
;@ owner WriteArmyRules
;@ extern 0x615e6c
;@ assumes 0x615e6c: the game reads the turns from eax; ecx and edx free
bits 32
org 0x615e56
        jmp 0x8ea9c8
        mov ecx, eax
        mov eax, edi
        cdq
        idiv ecx
        times 22-($-$$) nop
        times 22-($-$$) db 0xCC
