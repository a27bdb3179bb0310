; Technology call patch at 0x5b09e2, in place: TechDamageFactorBlock's
; routine on the floating damage and the acting unit, then on at 0x5b0a9b.
; Assumes: esi the acting unit and the floating damage the dword at esp+0x18
; at 0x5b09e2.
;@ owner WriteTacticsRules
;@ extern 0x5b0a9b
;@ assumes esi the acting unit and [esp+0x18] the floating damage at 0x5b09e2
bits 32
org 0x5b09e2
        lea eax, [esp+0x18]
        push esi
        push eax
        call 0x8ec3a8
        jmp 0x5b0a9b
        times 29-($-$$) db 0xCC
