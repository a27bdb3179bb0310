; A status message names the status from its slot of the status table:
; the name of status index + 1 is appended to the message text.
; Reached from the jump at 0x4aec35; goes on at 0x4aec3a.
; Entry: eax the status index (the status number less 1, 0..6), edi the
; message text, zero-ended. eax, ecx and edx are not kept, the rest is.
; Assumes: the five bytes at 0x4aec35 appended the game's own name for the
; index and need no repeating; the code after 0x4aec3a reads the text at edi.
;@ owner WriteArmyStatusTable
;@ extern 0x8e8b88 0x8e8ba0 0x4aec3a
;@ assumes eax the status index and edi the zero-ended message text at 0x4aec35
%include "rules/army/blocks/status.inc"
bits 32
org 0x912d00
        lea edx, [eax*8+STATUS_NAMES+8]
        mov ecx, edi
        call TEXT_LENGTH_ROUTINE
        add eax, edi                    ; the text's end
        push eax
        mov ecx, edx
        push eax
        call TEXT_COPY_ROUTINE
        pop ecx
        mov byte [ecx+eax], 0
        jmp 0x4aec3a
        times 56-($-$$) db 0xCC
