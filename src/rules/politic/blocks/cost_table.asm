; Command-cost table, one row per command 0..19: base cost, the address of
; the game's cost word, the skill slot (skill 318 + slot) and the percentage
; a general with that skill pays (100: the base cost).
; The writer puts the user's base costs over the first bytes.
;@ owner WritePoliticRules
;@ data table 160
bits 32
org 0x8eb030
table:
base_costs:
        db 20, 10, 20, 20, 20, 20, 50, 20, 10, 20, 20, 20, 20, 5, 10, 30, 30, 20, 20, 10
        times 4 db 0xCC
cost_words:
        dd 0x84c124, 0x84cd70, 0x84c5d4, 0x84c634, 0x84c8e0, 0x84c8a0, 0x84cd98, 0x84c5f4
        dd 0x84ce9c, 0x84c8c0, 0x84cd50, 0x84cd30, 0x84c614, 0x84bd64, 0x84ccec, 0x84c148
        dd 0x84c34c, 0x84cccc, 0x84ce0c, 0x84c32c
skill_slots:
        db 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 9, 10, 11, 11, 12, 13, 5, 5, 0
        times 4 db 0xCC
skill_percents:
        times 20 db 100
        times 4 db 0
        times 160-($-$$) db 0xCC
