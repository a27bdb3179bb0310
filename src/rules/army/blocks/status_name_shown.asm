; The status name the game shows for a unit, rewritten in place: the name
; slot of its status (the normal state's for an index past 7).
; Assumes: at 0x644646 ecx the unit, and the game goes on at 0x64466a with
; the name text to show in eax.
;@ owner WriteArmyStatusTable
;@ extern 0x64466a
;@ assumes ecx the unit at 0x644646; eax the shown name at 0x64466a
%include "rules/army/blocks/status.inc"
bits 32
org 0x644646
        mov eax, [ecx+UNIT_STATUS]
        cmp eax, STATUS_LAST
        jbe .known
        xor eax, eax
.known: lea eax, [eax*8+STATUS_NAMES]
        jmp 0x64466a
        times 36-($-$$) db 0xCC
