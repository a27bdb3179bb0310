; The computer's choice of a target, in place of 49 bytes of the game's
; routine: the game's routine 0x5f62f0 on its object at 0x9a916c4, then
; 0x5f7070 on it with the object the look-up 0x491180 gives for the dword
; +0x24 of the object in esi; a non-zero answer goes on at 0x5e3f53, zero
; right behind these bytes.
; Entry: the game's own, at 0x5e3e50; esi the object in hand.
; Assumes: 0x5f62f0 takes no argument; 0x491180 a member of the scenario
; object; 0x5f7070 takes the looked-up object as its one argument.
;@ owner WriteAiRules
;@ extern 0x5f62f0 0x491180 0x5f7070 0x5e3f53 0x5e3e81
;@ assumes 0x5f62f0 without arguments; 0x491180 a member of the scenario object; 0x5f7070 taking one argument
%include "rules/others/blocks/others.inc"
%define AI_OBJECT 0x9a916c4
bits 32
org 0x5e3e50
        mov ecx, AI_OBJECT
        call 0x5f62f0
        push dword [esi+0x24]
        mov ecx, SCENARIO
        call 0x491180
        push eax
        mov ecx, AI_OBJECT
        call 0x5f7070
        test eax, eax
        jnz 0x5e3f53
        jmp 0x5e3e81
        times 49-($-$$) db 0xCC
