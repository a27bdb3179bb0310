; Cavalry against bases: for a unit of troop kind 4 the damage to a base's
; troops and the damage to durability are scaled by two percentages
; (PercentRoutine); other kinds pass unchanged.
; Reached from the jump at 0x5b0586 (behind the store the site keeps);
; replays the covered store of the durability damage and goes back to
; 0x5b058b.
; Assumes: at 0x5b0586 esi is the acting unit, the troops damage the dword
; at ebp+0x10 (just stored) and edx the durability damage, and the covered
; bytes are mov [ebp+0x14], edx; mov ecx, esi.
;@ owner WriteTroopSpecialEffects
;@ extern 0x8e8828 0x5b058b
;@ value troops_percent 0x0d 1
;@ value durability_percent 0x1a 1
;@ assumes esi the actor, [ebp+0x10] the troops damage and edx the durability damage at 0x5b0586; the covered bytes store edx at [ebp+0x14] and copy esi to ecx
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ea820
        cmp dword [esi+UNIT_KIND], 4
        jne .back
        mov eax, [ebp+0x10]
troops_percent equ $+1
        push strict byte 100            ; written by the writer
        call PERCENT_ROUTINE
        mov [ebp+0x10], eax
        mov eax, edx
        nop
durability_percent equ $+1
        push strict byte 100            ; written by the writer
        call PERCENT_ROUTINE
        mov edx, eax
.back:  mov [ebp+0x14], edx
        mov ecx, esi
        jmp 0x5b058b
        times 56-($-$$) db 0xCC
