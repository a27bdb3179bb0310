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
%include "tech/blocks/screen_labels.inc"
bits 32
org 0x914080
        SCREEN_LABELS 3269, 0x62b1fc
        times 40-($-$$) db 0xCC
