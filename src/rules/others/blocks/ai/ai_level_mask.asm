; The game's own two bits of a general's AI dword, without the AI level the
; data editor keeps above them.
; Reached by the jump at 0x5ef93f, in place of the game's load of that
; dword; goes on at 0x5ef945 with it in eax.
; Assumes: the load at 0x5ef93f is mov eax, [esi+0x10c] (esi the general).
;@ owner WriteAiRules
;@ extern 0x5ef945
;@ assumes 0x5ef93f loads eax from [esi+0x10c], esi the general
%include "rules/others/blocks/others.inc"
bits 32
org 0x8ecce0
        mov eax, [esi+GENERAL_AI]
        and eax, 3
        jmp 0x5ef945
        times 16-($-$$) db 0xCC
