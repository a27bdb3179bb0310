; Aura helpers, stdcall each; result in eax; ecx and edx are not kept, the
; rest is.
; +0    class bonus (general, class, v): v x the class's percentage (the
;       bytes at 0x912388) / 100 when the class is 1 to 6 and the general
;       has skill 248 + class, else 0.
; +0x38 attribute (index, general, slot): the general's ability of the
;       index; an index past 4 (0xFF: no attribute chosen) takes the slot's
;       own attribute (row 0) instead, and -1 when that is none either.
; Assumes: 0x4890f0 (skill test) and 0x48e1c0 (ability of an index) are
; members of the general taking one argument, which they remove.
;@ owner WriteAuraRules
;@ entry attribute
;@ extern 0x4890f0 0x48e1c0 0x8e8828
;@ assumes 0x4890f0 and 0x48e1c0 thiscall on the general, one callee-removed argument
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x912480
class_bonus:
        mov eax, [esp+8]                ; class
        dec eax
        cmp eax, 5
        ja .none
        push eax
        add eax, 249                    ; skill 248 + class
        push eax
        mov ecx, [esp+12]               ; general
        call HAS_SKILL
        pop ecx                         ; class - 1
        test eax, eax
        jz .none
        movzx eax, byte [ecx+CLASS_PERCENT]
        push eax
        mov eax, [esp+16]               ; v
        call PERCENT_ROUTINE
        ret 12
.none:  xor eax, eax
        ret 12
        times 0x38-($-$$) db 0xCC
attribute:
        mov eax, [esp+4]                ; index
        cmp eax, ATTRIBUTE_COUNT - 1
        jbe .have
        mov eax, [esp+12]               ; slot
        movzx eax, byte [eax+AURA_TABLE+ROW_ATTRIBUTE]
        cmp eax, ATTRIBUTE_COUNT - 1
        ja .none
.have:  push eax
        mov ecx, [esp+12]               ; general
        call ABILITY_OF
        ret 12
.none:  or eax, -1
        ret 12
        times 120-($-$$) db 0xCC
