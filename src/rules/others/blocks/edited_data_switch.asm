; Whether the game takes the settings edited into a scenario: the game
; routine 0x4d7b40 on the object in ebx with the entry of the game's pointer
; table 0x8b7ecc that selector `selector` picks and flag `flag`; the game
; routine answers 1 - selector through the jump back to 0x5463b5, whose inc
; eax the writer leaves there.
; Reached by the jump at 0x5463b0. Keeps ebx, esi, edi, ebp.
; Assumes: 0x4d7b40 is a member taking (entry, flag) and removing them.
;@ owner WriteOthersRules
;@ extern 0x4d7b40 0x5463b5
;@ value selector 0x01 1
;@ value flag 0x0e 1
;@ assumes 0x4d7b40 a member of the object in ebx taking (table entry, flag) and removing them
%define POINTER_TABLE 0x8b7ecc
bits 32
org 0x8ea5c8
selector equ $+1
        mov al, strict byte 1
        movzx eax, al
        push eax
        mov eax, [POINTER_TABLE+eax*4]
flag    equ $+1
        push strict byte 1
        push eax
        mov ecx, ebx
        call 0x4d7b40
        pop eax
        neg eax
        jmp 0x5463b5
        times 32-($-$$) db 0xCC
