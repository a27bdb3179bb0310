; The texts of the supply line and the command-power display, in the game's
; own encoding: the address of the first, then "戰力" (the command-power
; label, which the morale group overwrites with its 4 bytes), "補給",
; "阻斷" and "通暢", each ended by a zero byte.
;@ owner WriteArmyRules
;@ data texts 32
bits 32
org 0x912168
texts:  dd command_label
command_label:
        db 0xBE, 0xD4, 0xA4, 0x4F, 0    ; 戰力
        times 0x0a-($-$$) db 0xCC
        db 0xB8, 0xC9, 0xB5, 0xB9, 0    ; 補給, 0x912172
        times 0x10-($-$$) db 0xCC
        db 0xAA, 0xFD, 0xC2, 0x5F, 0    ; 阻斷, 0x912178
        times 0x18-($-$$) db 0xCC
        db 0xB3, 0x71, 0xBA, 0x5A, 0    ; 通暢, 0x912180
        times 32-($-$$) db 0xCC
