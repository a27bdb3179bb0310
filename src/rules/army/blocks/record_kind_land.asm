; Game code rewritten in place, 33 bytes: the sortie dialog's kind look-up
; of a game record on land. At byte 13 a jump to record_land (0x9134b8),
; which drops the two flags pushed before it and comes back behind the jump
; with the combined kind in eax; then the game's own code it replaced (push
; ecx; mov edx, eax; mov eax, [esi+0x1a4]; mov ecx, [esi+0x1a8]).
; Assumes: at 0x5fea8f esi is the record, and the first nine bytes held
; code of no further use.
;@ owner WriteArmyRules
;@ extern 0x9134b8
;@ assumes 0x5fea8f: esi the record; its first nine bytes of no further use
bits 32
org 0x5fea8f
        times 9 nop
        push byte 0
        push byte 0
        jmp 0x9134b8
        push ecx
        mov edx, eax
        mov eax, [esi+0x1a4]
        mov ecx, [esi+0x1a8]
        times 33-($-$$) db 0xCC
