; CalmStatusBlock: whether the calm stratagem may lift the target's status:
; bit n of the mask for status number n (BitTestRoutine).
; Reached from the jump at 0x5a3e6f; goes on at 0x5a3e74 with the answer in
; the flags: ZF clear when the status may be lifted.
; Entry: eax the target's status number. Keeps every register.
; Assumes: the five bytes the jump replaces are the game's status test, whose
; result the game's conditional jump at 0x5a3e74 reads from ZF.
;@ owner WriteStratagemRules
;@ extern 0x8e8900 0x5a3e74
;@ value mask 5 4
;@ assumes eax the target's status number at 0x5a3e6f; the game's jump at 0x5a3e74 reads ZF (clear: calm applies)
%include "rules/stratagem/blocks/stratagem.inc"
bits 32
org 0x912d38
        push eax
        push ecx
        push edx
        push eax                    ; n
mask    equ $+1
        mov ecx, strict dword 0x3E  ; statuses 1..5; written by the writer
        call BIT_TEST_ROUTINE
        test eax, eax
        pop edx
        pop ecx
        pop eax
        jmp 0x5a3e74
        times 24-($-$$) db 0xCC
