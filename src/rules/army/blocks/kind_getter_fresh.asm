; A getter of the game, rewritten in place (32 bytes): the game's routine
; 0x496dd0 on the unit first, then its current kind (+0xa8).
; Entry: ecx the unit. Result in eax; ecx and edx are not kept.
; Assumes: 0x496dd0 is a member of the unit without arguments.
;@ owner WriteArmyRules
;@ extern 0x496dd0
;@ assumes 0x496dd0 thiscall on the unit without arguments
%include "rules/army/blocks/army.inc"
bits 32
org 0x56dce0
        push ecx
        call 0x496dd0
        pop ecx
        mov eax, [ecx+UNIT_KIND]
        ret
        times 32-($-$$) db 0xCC
