; Absorption and merging: a facility kind of 50 or more (a second or third
; level) is taken as its base kind (kind - 50) / 2 + 31.
; Reached from the jump at 0x5bb8ae, which covers mov ecx, eax / mov eax,
; [ebx+8]; goes back to 0x5bb8b3 with the kind in eax.
; Entry: ebx the facility, eax what the game moves to ecx.
;@ owner WritePoliticRules
;@ extern 0x5bb8b3
bits 32
org 0x8ebde8
        db 0x8B, 0xC8               ; mov ecx, eax (the game's encoding)
        mov eax, [ebx+8]
        cmp eax, 0x32
        jl .base
        sub eax, 0x32
        sar eax, 1
        add eax, 0x1F
.base:  jmp 0x5bb8b3
        times 24-($-$$) db 0xCC
