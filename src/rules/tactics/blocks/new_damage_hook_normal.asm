; New-damage hook at 0x5b0901: in place of the game's load of its troops
; into ebx and its push of the falloff, ebx := FrontTroopsBlock(position,
; unit, the game's troops) and the pushed falloff is RangeFalloffBlock
; (position, unit). Goes back to 0x5b0906 with that one push made.
; Assumes: at 0x5b0901 esi is the acting unit, the target position the dword
; at esp+0x2c and the game's troops at esp+0x20.
;@ owner WriteTacticsRules
;@ extern 0x5b0906
;@ assumes esi the acting unit, [esp+0x2c] the target position and [esp+0x20] the troops at 0x5b0901
bits 32
org 0x911ab8
        mov ebx, [esp+0x20]             ; the game's troops, as the covered load
        push esi
        push dword [esp+0x30]           ; position
        call 0x911928
        push eax                        ; the falloff, where the game pushed edx
        push ebx
        push esi
        push dword [esp+0x38]           ; position
        call 0x911990
        mov ebx, eax
        jmp 0x5b0906
        times 56-($-$$) db 0xCC
