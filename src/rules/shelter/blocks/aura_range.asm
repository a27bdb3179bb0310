; Aura ranges. Bytes 0-5: the bonus percentages of troop classes 1 to 6
; (the value routine's class bonus), 20 each. At +8 the range routine
; (slot, unit), stdcall: -1 when the unit's leader has no aura of the slot,
; else his aura range. He has one when his attribute of the slot's row 0
; reaches the slot's threshold (row 1). The range is then measured in the
; base attribute (the operand at +0x35; 0xFF while the base aura is off,
; when the slot's own attribute stands in): -1 below threshold 1, R from
; threshold 1, R + 1 from threshold 2, R + 2 from threshold 3; skill 247
; gives one step more, or R when he had none.
; Called by the search and display blocks. Result in eax; ecx and edx are
; not kept, the rest is.
; Assumes: the game's skill test 0x4890f0 is a member of the general taking
; the skill number, which it removes.
;@ owner WriteAuraRules
;@ data class_percent 8
;@ entry range_routine
;@ extern 0x4890f0
;@ value base_attribute 0x35 1
;@ value threshold1 0x3d 1
;@ value range 0x41 4
;@ value threshold2 0x47 1
;@ value threshold3 0x4d 1
;@ value skill_range 0x68 4
;@ assumes 0x4890f0 thiscall on the general, one callee-removed argument
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x912388
class_percent:
        db 20, 20, 20, 20, 20, 20, 0xCC, 0xCC
range_routine:
        push ebx
        push esi
        push edi
        mov esi, [esp+16]               ; slot
        mov edi, [esp+20]               ; unit
        or ebx, -1
        push edi
        call AURA_LEADER
        test eax, eax
        jz .done
        xchg eax, edi                   ; edi: the general
        push edi
        push esi
        call AURA_ELIGIBLE
        test eax, eax
        jz .done
        times 0x32-($-$$) nop
        push esi
        push edi
base_attribute equ $+1
        push strict byte -1             ; written by the writer
        call AURA_ATTRIBUTE
threshold1 equ $+2
        cmp eax, strict byte 90         ; written by the writer
        jl .skill
range   equ $+1
        mov ebx, strict dword 1         ; written by the writer
threshold2 equ $+2
        cmp eax, strict byte 96         ; written by the writer
        jl .skill
        inc ebx
threshold3 equ $+2
        cmp eax, strict byte 100        ; written by the writer
        jl .skill
        inc ebx
.skill: push 247
        mov ecx, edi
        call HAS_SKILL
        test eax, eax
        jz .done
        inc ebx                         ; one step more
        jnz .done
        times 0x67-($-$$) nop
skill_range equ $+1
        mov ebx, strict dword 1         ; written by the writer: none becomes R
.done:  mov eax, ebx
        pop edi
        pop esi
        pop ebx
        ret 8
        times 120-($-$$) db 0xCC
