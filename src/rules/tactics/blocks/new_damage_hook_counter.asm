; New-damage hook at 0x5b0f9c (the counter-attack): the site keeps its two
; loads of eax and edx and jumps here; in place of the game's load of ecx
; and its push, the pushed falloff is RangeFalloffBlock(position, unit) and
; ebx := FrontTroopsBlock(position, unit, the unit's soldiers). eax, edx and
; the covered ecx are as the game had them at 0x5b0fa9.
; Assumes: at 0x5b0f9c esi is the acting unit (soldiers the 16 bits at +0x18)
; and the target position the dword at esp+0x2c.
;@ owner WriteTacticsRules
;@ extern 0x5b0fa9
;@ assumes esi the acting unit and [esp+0x2c] the target position at 0x5b0f9c
bits 32
org 0x911af0
        push eax                        ; room for the falloff
        push eax
        push edx
        push esi
        push dword [esp+0x3c]           ; position
        call 0x911928
        mov [esp+8], eax
        movzx eax, word [esi+0x18]
        push eax
        push esi
        push dword [esp+0x40]           ; position
        call 0x911990
        mov ebx, eax
        pop edx
        pop eax
        mov ecx, [esp+0x38]             ; the covered load
        jmp 0x5b0fa9
        times 64-($-$$) db 0xCC
