; Effect search in one combined skill: adds 1 to the counter when the effect
; number is among the twelve 16-bit entries of the skill's SkillComboRecord
; (the scan stops at 0xFFFF). A number of 1000 or more finds nothing.
; Called by the has-skill test 0x4890f0 and the treasure writer's blocks.
; Entry: eax the counter; stack arguments the combined-skill number, then the
; effect number, both removed. Result: the counter in eax. ecx and edx are not
; kept; the rest is.
;@ owner WriteComboSkillBaseCode
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x90a060
        push esi
        mov esi, [esp+8]                ; combined-skill number
        cmp esi, COMBO_COUNT
        jae .out
        imul esi, esi, COMBO_RECORD_SIZE
        push COMBO_EFFECTS
        pop ecx
.next:  movzx edx, word [esi+COMBO_RECORDS]
        cmp dx, -1
        je .out
        lea esi, [esi+2]                ; keeps the flags for loopne
        cmp edx, [esp+12]               ; the effect number
        loopne .next
        jne .out
        inc eax
.out:   pop esi
        ret 8
        times 48-($-$$) db 0xCC
