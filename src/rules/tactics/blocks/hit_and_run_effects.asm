; Effects of the hit-and-run state for a unit (esi) that 0x8eac28 +0x48
; accepts. +0x00 (jump at 0x5a3a34) and +0x20 (jump at 0x5a4e65, behind the
; site's own two instructions): the game value in eax becomes 0 (stays for
; other units); back behind the sites. +0x40 (called at 0x5a3135): 0, and 1
; for other units. +0x50 (called at 0x5a3252 and 0x5a441d): the answer of
; the game's routine 0x495d80 ORed with the test's answer.
; Assumes: esi the unit at every site; eax the game value at 0x5a3a34 and
; 0x5a4e65; the calls replaced at 0x5a3252 and 0x5a441d are of 0x495d80, a
; routine without stack arguments.
;@ owner WriteTroopSpecialEffects
;@ entry cell_value
;@ entry may_act
;@ entry stance
;@ extern 0x5a3a39 0x5a4e6a 0x495d80
;@ assumes esi the unit at the sites; eax the game value at 0x5a3a34/0x5a4e65; 0x5a3252 and 0x5a441d called 0x495d80 without stack arguments
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ead00
        push eax
        mov ecx, esi
        call 0x8eac70
        test eax, eax
        pop eax
        jz .keep
        xor eax, eax
.keep:  jmp 0x5a3a39
        times 0x20-($-$$) db 0xCC
cell_value:
        push ecx
        push eax
        mov ecx, esi
        call 0x8eac70
        test eax, eax
        pop eax
        pop ecx
        jz .keep
        xor eax, eax
.keep:  jmp 0x5a4e6a
        times 0x40-($-$$) db 0xCC
may_act:
        mov ecx, esi
        call 0x8eac70
        xor eax, 1
        ret
        times 0x50-($-$$) db 0xCC
stance: call STANCE_ROUTINE
        push eax
        mov ecx, esi
        call 0x8eac70
        pop ecx
        or eax, ecx
        ret
        times 104-($-$$) db 0xCC
