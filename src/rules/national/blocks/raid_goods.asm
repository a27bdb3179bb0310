; The two goods amounts of a raid: the first (0x9113b8) a draw 0 .. 99
; times a 50 % chance plus the place's city population / 10000, the second
; (`second`, 0x9113e8) a draw 0 .. 399 times a 50 % chance plus its rural
; population / 10000. Called by RaidPass.
; Entry: edi the place. Result in eax; ecx and edx are not kept, the rest is.
;@ owner WritePopulationRules
;@ entry second
%include "rules/national/blocks/national.inc"
%macro GOODS 2                          ; range, population routine
        push ebx
        push %1
        pop eax
        call DRAW
        xchg eax, ebx
        call RAID_CHANCE
        imul ebx, eax
        mov ecx, edi
        call %2
        cdq
        push 10000
        pop ecx
        idiv ecx
        add eax, ebx
        pop ebx
        ret
%endmacro
bits 32
org 0x9113b8
first:  GOODS 100, READ_CITY
        times 0x30-($-$$) db 0xCC
second: GOODS 400, READ_RURAL
        times 96-($-$$) db 0xCC
