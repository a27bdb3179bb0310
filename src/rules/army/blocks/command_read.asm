; The unit's command power where the game read its own figure.
; Reached from the jump at 0x4cc848; goes back to 0x4cc84d with the command
; power in eax.
; Assumes: the five bytes at 0x4cc848 loaded the game's figure into eax, esi
; is the unit, and ecx and edx are free.
;@ owner WriteArmyRules
;@ extern 0x4cc84d
;@ assumes 0x4cc848: esi the unit, the figure loaded into eax; ecx and edx free
%include "rules/army/blocks/army.inc"
bits 32
org 0x912310
        mov ecx, esi
        call COMMAND_GET
        jmp 0x4cc84d
        times 16-($-$$) db 0xCC
