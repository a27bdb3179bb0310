; Command power on the game's displays.
; +0 the gauge of a unit on the big map: the gauge takes its fill in
; percent from eax, so eax := command power x 100 / cap (the cap byte at
; `cap`, 0x9121b5; 0 when the cap is 0), then the game's push 0xb1f that
; the jump replaced; back to 0x63360c.
; +0x58 the unit panel: its energy figure, at [esp+4] here, becomes the
; command power; then the game's mov eax, [0x8ae3fc]; back to 0x642c52.
; Assumes: at both hooks esi is the unit and ecx and edx are free; at
; 0x633607 the gauge reads its fill from eax; at 0x642c4d the panel's
; figure lies at [esp+4].
;@ owner WriteArmyRules
;@ entry panel_figure
;@ extern 0x63360c 0x642c52
;@ value cap 0x2d 1
;@ assumes 0x633607 and 0x642c4d: esi the unit, ecx and edx free; the gauge fill taken from eax, the panel figure at [esp+4]
%include "rules/army/blocks/army.inc"
bits 32
org 0x912188
        mov ecx, esi
        call COMMAND_GET
        imul eax, eax, 100
        times 0x2c-($-$$) nop
cap     equ $+1
        push byte 100
        pop ecx
        jecxz .shown
        cdq
        idiv ecx
.shown: push 0xb1f
        jmp 0x63360c
        times 0x58-($-$$) int3
panel_figure:
        mov ecx, esi
        call COMMAND_GET
        mov [esp+4], eax
        mov eax, [0x8ae3fc]
        jmp 0x642c52
        times 112-($-$$) db 0xCC
