; The cost of stratagem i (0 二虎竞食, 1 驱虎吞狼, 2 流言): its base cost B, the
; 16-bit slot at 0x8e8304 + 2i, times (100 - 50 t) / 100, t the acting
; general's answer to the game's test 344 (any answer but 0 counts as 1).
; Called by the three cost blocks (ruse_cost_faction, ruse_cost_rebell,
; ruse_cost_rumor).
; Entry: stack arguments i and the general, removed. Result in eax; ecx and
; edx are not kept, the rest is.
; Assumes: the general answers the test (the id) through its
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteDiplomacyRules
;@ extern 0x8e8828
;@ assumes the general's test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/diplomacy/blocks/diplomacy.inc"
%define RUSE_BASE_COSTS 0x8e8304
bits 32
org 0x8ec078
        mov ecx, [esp+8]            ; the general
        push 344
        mov eax, [ecx]
        call [eax+0x58]
        cmp eax, 1
        sbb eax, eax                ; -1 without, 0 with
        and eax, 50
        add eax, 50                 ; 100 without, 50 with
        push eax
        mov eax, [esp+8]            ; i
        movzx eax, word [eax*2+RUSE_BASE_COSTS]
        call PERCENT_ROUTINE
        ret 8
        times 48-($-$$) db 0xCC
