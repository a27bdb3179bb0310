; The people a raid takes: with a 50 % chance, the smaller of the army's
; 16-bit value at +0x18 times (1 + a draw 0 .. 9) / 100 and 1 % of the
; place's rural population; else 0. Called by RaidPass.
; Entry: esi the army, edi the place. Result in eax; ecx and edx are not
; kept, the rest is.
;@ owner WritePopulationRules
%include "rules/national/blocks/national.inc"
bits 32
org 0x911320
        call RAID_CHANCE
        test eax, eax
        jz .none
        push 10
        pop eax
        call DRAW
        inc eax
        push eax
        movzx eax, word [esi+0x18]
        call PERCENT_ROUTINE
        push eax
        push 1
        mov ecx, edi
        call READ_RURAL
        call PERCENT_ROUTINE
        pop ecx
        cmp eax, ecx
        jle .less
        mov eax, ecx
.less:  ret
.none:  xor eax, eax
        ret
        times 72-($-$$) db 0xCC
