; ExclusiveInfoPanel: the information screen shows the force's two
; exclusive technologies in the records 3056 to 3063 (exclusive_panel.inc),
; after the screen's call of 0x707b1a that the jump at 0x62a97d displaces;
; then the screen goes on at 0x62a982.
; Entry: esi the screen, ebp the force it shows. Keeps every register.
; Assumes: esi and ebp as said at 0x62a97d; the text setter as in tech.inc.
;@ owner WriteExpandedTechTree
;@ extern 0x707b1a 0x62a982 0x4d7b00
;@ assumes esi the screen and ebp its force at 0x62a97d; the text setter 0x4d7b00 (thiscall, record, text, colour)
%include "tech/blocks/tech.inc"
%include "tech/blocks/exclusive_panel.inc"
bits 32
org 0x914358
        EXCLUSIVE_PANEL 3056, 0x707b1a, 0x62a982, ebp, esi
        times 568-($-$$) db 0xCC
