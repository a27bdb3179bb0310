; The game's routine that sets a general's skill, replaced in place: the
; combined-skill number (+0xe8) becomes the argument when it is -1 (none) or
; 0..999; any other value leaves it as it is.
; Reached by the game's own calls. Entry: ecx the general (a member routine),
; the value as the one stack argument, which it removes. EAX and EDX are not
; kept; the rest is.
;@ owner WriteComboSkillBaseCode
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x4899d0
        mov eax, [esp+4]
        lea edx, [eax+1]                ; -1..999 become 0..1000
        cmp edx, COMBO_COUNT+1
        jae .done
        mov [ecx+GENERAL_COMBO], eax
.done:  ret 4
        times 32-($-$$) db 0xCC
