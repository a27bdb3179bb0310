; New-damage hook at 0x5affc2: in place of the game's load of its troops
; into ebx and its push of the falloff, ebx := FrontTroopsBlock(position,
; unit, the game's troops) and the pushed falloff is RangeFalloffBlock
; (position, unit), raised to at least 100 for a tactic RangedTacticTable
; does not mark as ranged. Goes back to 0x5affc7 with that one push made.
; Assumes: at 0x5affc2 esi is the acting unit, ebp the tactic number, the
; target position the dword at esp+0x30 and the game's troops at esp+0x24.
;@ owner WriteTacticsRules
;@ extern 0x8e8ae0 0x5affc7
;@ assumes esi the acting unit, ebp the tactic, [esp+0x30] the target position and [esp+0x24] the troops at 0x5affc2
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x911a68
        mov ebx, [esp+0x24]             ; the game's troops, as the covered load
        push esi
        push dword [esp+0x34]           ; position
        call 0x911928
        push eax
        push ebp
        call 0x9118e8
        test eax, eax
        pop eax
        jnz .ranged
        push 100
        call AT_LEAST_ROUTINE
.ranged:
        push eax                        ; the falloff, where the game pushed edi
        push ebx
        push esi
        push dword [esp+0x3c]           ; position
        call 0x911990
        mov ebx, eax
        jmp 0x5affc7
        times 80-($-$$) db 0xCC
