; The item numbers of the game's unit panel with the command-power item 10
; inserted; 0x8bd720 points here (seven items) while the split is on.
;@ owner WriteArmyRules
;@ data items 28
bits 32
org 0x912320
items:  dd 1, 5, 6, 10, 7, 8, 9
        times 32-($-$$) db 0xCC
