; Game code rewritten in place, 22 bytes: the normal-attack range rule. The
; dword +4 of the game's record (edi) takes the value computed before
; (eax), then, when the test at `range_test` (0x5a38e0, 9 bytes) answers
; non-zero, that answer. As written the test is the force's technology:
; push 14 (the byte `tech_number`, 0x5a38e1, the technology writer's),
; mov ecx, ebx, call 0x4811e0; the cavalry group rewrites the 9 bytes as
; the combined test of the unit (esi) for the crossbow (0x9135e0, w = 3).
; The game goes on at 0x5a38f3.
; Assumes: at 0x5a38dd eax holds the range value, edi the record, ebx the
; unit's force and esi the unit; 0x4811e0 is a member of the force taking
; the technology number, which it removes.
;@ owner WriteArmyRules
;@ site range_test 9
;@ value tech_number 0x04 1
;@ extern 0x4811e0
;@ assumes 0x5a38dd: eax the range value, edi the record, ebx the force, esi the unit; 0x4811e0 thiscall on the force with the technology number removed
bits 32
org 0x5a38dd
        mov [edi+4], eax
range_test equ $
tech_number equ $+1
        push byte 14
        db 0x8B, 0xCB                   ; mov ecx, ebx, as the game encodes it
        call 0x4811e0
        test eax, eax
        jz .done
        mov [edi+4], eax
.done:  times 22-($-$$) nop
        times 22-($-$$) db 0xCC
