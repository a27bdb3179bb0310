; ExclusiveResearchPanel: the research screen shows the force's two
; exclusive technologies in the records 4088 to 4095 (exclusive_panel.inc),
; after the screen's call of 0x6100f0 that the jump at 0x6112ea displaces;
; then the screen goes on at 0x6112ef.
; Entry: esi the screen; its force kept in SCREEN_FORCE (hook at 0x6111aa).
; Keeps every register.
; Assumes: esi the screen at 0x6112ea; the text setter as in tech.inc.
;@ owner WriteExpandedTechTree
;@ extern 0x6100f0 0x6112ef 0x4d7b00
;@ assumes esi the screen at 0x6112ea; the text setter 0x4d7b00 (thiscall, record, text, colour)
%include "tech/blocks/tech.inc"
%include "tech/blocks/exclusive_panel.inc"
bits 32
org 0x914590
        EXCLUSIVE_PANEL 4088, 0x6100f0, 0x6112ef, [SCREEN_FORCE], esi
        times 600-($-$$) db 0xCC
