; Technology call patch at 0x5b0128, in place: TechDamageFactorBlock's
; routine on the floating damage and the acting unit, then on at 0x5b000f.
; The technology writer rewrites the jump at `tail` (30 bytes from there,
; past this patch's end) with a sequence into its own block.
; Reached from TroopCounterBlock; keeps every register but eax, ecx, edx.
; Assumes: esi the acting unit and the floating damage the dword at esp+0x14
; at 0x5b0128 (as TroopCounterBlock assumes at 0x5b0123).
;@ owner WriteTacticsRules
;@ extern 0x5b000f
;@ site tail 9
;@ assumes esi the acting unit and [esp+0x14] the floating damage at 0x5b0128
bits 32
org 0x5b0128
        lea eax, [esp+0x14]
        push esi
        push eax
        call 0x8ec3a8
tail:   jmp 0x5b000f
        times 20-($-$$) db 0xCC
