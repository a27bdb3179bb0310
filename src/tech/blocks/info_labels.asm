; InfoLabels: the interface records 3269 to 3274 of the information screen
; show the six texts of the game's text pointer table at 0x8ae33c, in
; white; then the screen goes on at 0x62b1fc.
; Reached from the jump at 0x62b13b. Entry: esi the screen. Keeps ebx, esi,
; edi, ebp; eax, ecx and edx are not kept.
; Assumes: esi the screen at 0x62b13b, and nothing that the skipped game code up
; to 0x62b1fc sets is used after it.
;@ owner WriteExpandedTechTree
;@ extern 0x4d7b00 0x62b1fc
;@ assumes esi the screen at 0x62b13b; nothing the skipped code up to 0x62b1fc sets is used after it
%include "tech/blocks/tech.inc"
bits 32
org 0x914080
        push ebx
        xor ebx, ebx
.next:  push -1
        push dword [0x8ae33c+ebx*4]
        lea eax, [ebx+3269]
        push eax
        mov ecx, esi
        call UI_SET_TEXT
        inc ebx
        cmp ebx, 6
        jb .next
        pop ebx
        jmp 0x62b1fc
        times 40-($-$$) db 0xCC
