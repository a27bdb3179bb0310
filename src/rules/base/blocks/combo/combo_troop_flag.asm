; Troop-kind flag of a combined skill: with k = TroopKindRoutine(b) - 1,
; flag byte k (0..5, troop kinds 1..6) of skill a's SkillComboRecord; 0 for
; any other k and for a skill number outside 0..999 (there is no record).
; Called at 0x5f6e6e. Entry: stack arguments a (skill number), b (troop
; type), removed. Result in eax; ecx and edx are not kept, the rest is.
;@ owner WriteComboSkillBaseCode
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x90a260
        push dword [esp+8]              ; b
        call TROOP_KIND_ROUTINE
        dec eax
        cmp eax, 5
        ja .none                        ; unsigned: a class of 0 or -1 too
        mov ecx, [esp+4]                ; a
        cmp ecx, COMBO_COUNT
        jae .none
        imul ecx, ecx, COMBO_RECORD_SIZE
        movzx eax, byte [ecx+eax+COMBO_RECORDS+COMBO_TROOP_FLAGS]
        ret 8
.none:  xor eax, eax
        ret 8
        times 48-($-$$) db 0xCC
