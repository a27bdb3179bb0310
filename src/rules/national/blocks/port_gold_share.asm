; The gold a pass or port hands on at 0x5906ca with independent taxes: the
; game's routine 0x4ceae0 on the caller's local object with the place and 0
; first, then the place's gold income (the income object's routine
; 0x49e770), halved when the caller's frame word 0x1b4 bytes above the
; stack top is non-zero, in ebp; then the game's load of ecx that the jump
; replaced. Reached from the jump at 0x5906ca; goes on at 0x5906cf (the
; game's push ebp, push edi).
; Entry: edi the place. Keeps ebx, esi and edi.
; Assumes: the caller's local object lies at esp+0x2c at the site, as the
; food hook's does; 0x4ceae0 is its member taking (place, 0) and
; 0x49e770 a member of the income object taking the place, each removing
; its arguments; eax and edx are free at the site.
;@ owner WritePopulationRules
;@ extern 0x4ceae0 0x49e770 0x5906cf
;@ assumes edi the place at 0x5906ca and the caller's local object at esp+0x2c; 0x4ceae0 member of it with (place, 0); 0x49e770 member of 0x780b3cc with the place; both callee-removed
%include "rules/national/blocks/national.inc"
%define LOCAL_UPDATE 0x4ceae0
bits 32
org 0x9109c8
        push 0
        push edi
        lea ecx, [esp+0x2c+8]
        call LOCAL_UPDATE
        push edi
        mov ecx, INCOME_OBJECT
        call GOLD_INCOME
        mov ebp, eax
        cmp dword [esp+0x1b4], 0
        je .whole
        sar ebp, 1
.whole: mov ecx, SIEGE_OBJECT           ; the load the jump replaced
        jmp 0x5906cf
        times 56-($-$$) db 0xCC
