; HarvestFactor: a growth amount times (100 + bonus i) / 100 while the
; owning city's event sub-record (+0x5c) is in a harvest (game routine
; 0x4952e0), else the amount; the bonuses are the bytes `bonus` (city
; population, then rural population).
; Entry: eax the amount, edi the owning city's record, i (0 or 1) as the
; one stack argument, which it removes. Result in eax; ecx and edx are not
; kept, the rest is.
; Assumes: 0x4952e0 is a member of the event sub-record without arguments.
;@ owner WritePopulationRules
;@ extern 0x4952e0
;@ data bonus 2
;@ assumes 0x4952e0 thiscall on the event sub-record at +0x5c, no arguments
%include "rules/national/blocks/national.inc"
bits 32
org 0x910b68
        push eax
        lea ecx, [edi+CITY_EVENTS]
        call HARVEST_TEST
        test eax, eax
        pop eax
        jz .done
        mov ecx, [esp+4]
        movzx ecx, byte [ecx+bonus]
        add ecx, 100
        push ecx
        call PERCENT_ROUTINE
.done:  ret 4
        times 0x2c-($-$$) db 0xCC
bonus:  db 5, 25
        times 48-($-$$) db 0xCC
