; Game code rewritten in place, 38 bytes: the caller's counter goes up by 1
; when either of two generals passes the has-skill test (0x4890f0) for 99.
; Its last 7 bytes, `treasure_bonus` (0x48a290), are the treasure writer's
; site (call 0x8ea1e0, add ebx, eax); as written here they do nothing. The
; game goes on at 0x48a297.
; Assumes: at 0x48a271 ebx is the counter (the treasure writer adds to ebx at
; 0x48a290) and esi, edi the two generals, both valid objects; eax, ecx,
; edx are free.
;@ owner WriteComboSkillBaseCode
;@ site treasure_bonus 7
;@ assumes 0x48a271: ebx the counter, esi and edi the two generals; eax ecx edx free
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x48a271
        push 99
        mov ecx, esi
        call HAS_SKILL
        test eax, eax
        jnz .count
        push 99
        mov ecx, edi
        call HAS_SKILL
        test eax, eax
        jz .done
.count: inc ebx
.done:  times 0x1f-($-$$) nop
treasure_bonus:
        times 7 nop
        times 38-($-$$) db 0xCC
