; The two disaster entries: the plague entry (0x9112f0) makes the game's
; call of 0x4ae3c0 and the locust entry (`locusts`, 0x911308) that of
; 0x4ae300, as their sites did, then DisasterLoss for the place with index
; 0 (1); they go on at 0x59aa1c (0x59ab1f).
; Reached from the jumps at 0x59aa17 and 0x59ab1a.
; Entry: esi the place; the replaced call's arguments, if any, on the stack.
; Keeps every register as the replaced call left it.
; Assumes: the game's plague and locust code holds the place in esi at both
; sites.
;@ owner WritePopulationRules
;@ entry locusts
;@ extern 0x4ae3c0 0x4ae300 0x59aa1c 0x59ab1f
;@ assumes esi the stricken place at 0x59aa17 and 0x59ab1a
%include "rules/national/blocks/national.inc"
bits 32
org 0x9112f0
plague: call 0x4ae3c0                   ; the call the jump replaced
        push 0
        push esi
        call DISASTER_LOSS
        jmp 0x59aa1c
        times 0x18-($-$$) db 0xCC
locusts:
        call 0x4ae300                   ; the call the jump replaced
        push 1
        push esi
        call DISASTER_LOSS
        jmp 0x59ab1f
        times 48-($-$$) db 0xCC
