; The troop status table as the game gets it on every Apply before the rows
; of the status list replace slots 1 to 7 (slot 0, the normal state, stays).
; Slot k: name at +8k (game text, at most 4 bytes, zero-ended), restriction
; mask at +0x40 + 4k, per-turn changes at +0x60 + 4k (signed percent of
; soldiers, morale, gold, food), animation id at +0x80 + k.
;@ owner WriteArmyStatusTable
;@ data table 144
bits 32
org 0x9128a8
table:
        db 0xB4, 0xB6, 0xB3, 0x71, 0, 0, 0, 0   ; 普通
        db 0xB2, 0x56, 0xB6, 0xC3, 0, 0, 0, 0   ; 混亂
        db 0xB0, 0xB0, 0xB3, 0xF8, 0, 0, 0, 0   ; 偽報
        db 0xB8, 0x54, 0xC0, 0x44, 0, 0, 0, 0   ; 禁錮
        db 0xA8, 0x49, 0xC0, 0x71, 0, 0, 0, 0   ; 沉默
        db 0xBF, 0x45, 0xAB, 0xE3, 0, 0, 0, 0   ; 激怒
        db 0xAF, 0x7D, 0xA5, 0xD2, 0, 0, 0, 0   ; 破甲
        db 0xA4, 0xA4, 0xAC, 0x72, 0, 0, 0, 0   ; 中毒
        dd 0, 0xFF9, 0xD7B, 0x80, 0x878, 0xD85, 0, 0x800
        db 0, 0, 0, 0
        db 0, 0, 0, 0
        db 0, 0, 0, 0
        db 0, -5, 0, 0
        db 0, -5, 0, 0
        db 0, 5, 0, 0
        db 0, 0, 0, 0
        db -2, 0, 0, 0
        db 0x00, 0x1F, 0x20, 0x6D, 0x68, 0x69, 0x18, 0x05
        times 144-($-$$) db 0xCC
