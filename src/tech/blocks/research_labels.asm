; ResearchLabels: the interface records 4160 to 4165 of the research screen
; show the six texts of the game's text pointer table at 0x8ae33c, in
; white; then the screen goes on at 0x61110f.
; Reached from the jump at 0x61104e. Entry: esi the screen. Keeps ebx, esi,
; edi, ebp; eax, ecx and edx are not kept.
; Assumes: esi the screen at 0x61104e, and nothing that the skipped game code up
; to 0x61110f sets is used after it.
;@ owner WriteExpandedTechTree
;@ extern 0x4d7b00 0x61110f
;@ assumes esi the screen at 0x61104e; nothing the skipped code up to 0x61110f sets is used after it
%include "tech/blocks/tech.inc"
%include "tech/blocks/screen_labels.inc"
bits 32
org 0x914058
        SCREEN_LABELS 4160, 0x61110f
        times 40-($-$$) db 0xCC
