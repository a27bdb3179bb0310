; The cavalry charge's call, 30 bytes over the tail of the tactics writer's
; technology call patch (0x5b0128) and the game's code behind it: when the
; game's test 0x4909e0 answers yes for the acting unit, CavalryChargeBlock
; with the floating damage and the unit; either way the game goes on at
; 0x5b000f.
; Entry: esi the acting unit, the floating damage the dword at esp+0x14 (as
; at 0x5b0128).
; Assumes: 0x4909e0 is a member of the unit without arguments; the game code
; behind 0x5b013c up to 0x5b0151 is not reached any more once the patch at
; 0x5b0128 is in.
;@ owner WriteTechParameters
;@ extern 0x4909e0 0x8ea4e8 0x5b000f
;@ assumes esi the acting unit and [esp+0x14] the floating damage; 0x4909e0 a member of the unit without arguments
bits 32
org 0x5b0133
        mov ecx, esi
        call 0x4909e0
        test eax, eax
        jz .on
        lea eax, [esp+0x14]
        push esi
        push eax
        call 0x8ea4e8
.on:    jmp 0x5b000f
        times 30-($-$$) db 0xCC
