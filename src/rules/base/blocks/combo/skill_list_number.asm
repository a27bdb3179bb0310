; Skill numbers from list positions: the value (a position + 141) becomes
; the skill number of skill list entry value - 141 (first dword of the
; 8-byte entry at 0x99f800).
; Reached by the jump at 0x4c87fd, which took a 5-byte instruction; goes
; back after it, to 0x4c8802. Only eax changes.
; Assumes: eax holds the value at 0x4c87fd, and the instruction the jump
; took is the game's own step from the value to its table (not needed here).
;@ owner WriteComboSkillBaseCode
;@ extern 0x4c8802
;@ assumes 0x4c87fd: eax the value; the 5 bytes the jump took need not run
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x90a2a8
        mov eax, [eax*8+SKILL_LIST-141*8]
        jmp 0x4c8802
        times 24-($-$$) db 0xCC
