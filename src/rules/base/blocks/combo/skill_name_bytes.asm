; Skill names in the game's skill screen: the name bytes of the skill list
; entry (second dword of the 8-byte entry at 0x99f800 + n x 8) go into the
; game's dword 0x7998ab4.
; Reached by the jump at 0x4c8169, which took the 5 bytes before the game's
; `mov esi, 2` (rewritten after the jump, at 0x4c816e); goes back there.
; Keeps every register.
; Assumes: eax holds the skill list entry number at 0x4c8169.
;@ owner WriteComboSkillBaseCode
;@ extern 0x4c816e
;@ assumes 0x4c8169: eax the skill list entry number; nothing else is used
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x90a290
        push eax
        mov eax, [eax*8+SKILL_LIST+4]
        mov [0x7998ab4], eax
        pop eax
        jmp 0x4c816e
        times 24-($-$$) db 0xCC
