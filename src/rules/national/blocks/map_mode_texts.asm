; The texts of the population map mode in the game's encoding: its menu
; title 人口 (6-byte slot) and its legend title 人口凡例 (8 bytes and two
; zero bytes).
;@ owner WritePopulationRules
;@ data mode_title 6
;@ data legend_title 10
bits 32
org 0x910680
mode_title:   db 0xA4, 0x48, 0xA4, 0x66, 0, 0
legend_title: db 0xA4, 0x48, 0xA4, 0x66, 0xA4, 0x5A, 0xA8, 0xD2, 0, 0
        times 16-($-$$) db 0xCC
