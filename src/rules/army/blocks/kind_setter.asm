; The game's kind setter of a unit, rewritten in place (32 bytes): the
; current kind (+0xa8) := the argument, then the game's routine 0x496dd0 on
; the unit, which recomputes its values for the new kind.
; Entry: ecx the unit, the kind as the one stack argument, removed. eax,
; ecx and edx are not kept.
; Assumes: 0x496dd0 is a member of the unit without arguments.
;@ owner WriteArmyRules
;@ extern 0x496dd0
;@ assumes 0x496dd0 thiscall on the unit without arguments
%include "rules/army/blocks/army.inc"
bits 32
org 0x4959a0
        mov eax, [esp+4]
        mov [ecx+UNIT_KIND], eax
        call 0x496dd0
        ret 4
        times 32-($-$$) db 0xCC
