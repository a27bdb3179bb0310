; The daily friendship change through friendship_keep, in place in the
; game's daily diplomacy code: the change the game is about to make is
; replaced by the routine's answer.
; Reached by the game's code at 0x58cc94; goes on with it at 0x58cca9.
; Entry: eax the change of force esi's friendship towards force edi. Keeps
; every register but eax.
; Assumes: eax, esi and edi hold the change and the two force numbers at
; 0x58cc94, the game applies eax after these 21 bytes, and nothing else the
; game needs was computed in them.
;@ owner WriteDiplomacyRules
;@ extern 0x8ed128
;@ assumes eax the day's friendship change of force esi towards force edi at 0x58cc94; the game applies eax at 0x58cca9
bits 32
org 0x58cc94
        push ecx
        push edx
        push edi
        push esi
        push eax
        call 0x8ed128
        pop edx
        pop ecx
        times 21-($-$$) nop
        times 21-($-$$) db 0xCC
