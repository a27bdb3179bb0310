; Turns of food of a transport, times 10, for the game's division that
; follows the hook: edi := food x 10 and eax := max(1, transport_ration / 2).
; The halving at `halving` (0x8ea9f2, D1 F8) is rewritten as 8B C0 when
; transports eat whole rations.
; Reached from the jump at 0x615e56; goes back to 0x615e5b (mov ecx, eax;
; mov eax, edi; cdq; idiv ecx).
; Assumes: at 0x615e56 esi is the transport and edi and eax are free for the
; division.
;@ owner WriteArmyRules
;@ extern 0x615e5b
;@ site halving 2
;@ assumes 0x615e56: esi the transport, edi and eax taken by the division at 0x615e5b
%include "rules/army/blocks/army.inc"
bits 32
org 0x8ea9c8
        mov ecx, esi
        call TRANSPORT_RATION
        times 0x2a-($-$$) nop
halving:
        sar eax, 1
        push 1
        call AT_LEAST_ROUTINE
        imul edi, [esi+UNIT_FOOD], 10
        jmp 0x615e5b
        times 64-($-$$) db 0xCC
