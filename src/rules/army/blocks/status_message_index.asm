; The game's status message, rewritten in place: the message index is the
; unit's status number less 1, and statuses past index 6 (and the normal
; state) get no message.
; Assumes: at 0x4aeaec esi the unit; the message code from 0x4aeb0e takes
; the index in eax; 0x4aec13 is where the game goes on without a message.
;@ owner WriteArmyStatusTable
;@ extern 0x4aeb0e 0x4aec13
;@ assumes esi the unit at 0x4aeaec; the index goes on in eax to 0x4aeb0e
%include "rules/army/blocks/status.inc"
bits 32
org 0x4aeaec
        mov eax, [esi+UNIT_STATUS]
        dec eax
        cmp eax, 6
        ja 0x4aec13
        jmp 0x4aeb0e
        times 34-($-$$) db 0xCC
