; The display names of the two populations: label A (city population) at
; 0x910000 and label B (rural population) at 0x91000c, each 8 bytes of game
; text, two zero bytes that end it whatever the writer puts before them, and
; two filler bytes. The game's views, panels and texts point here.
;@ owner WritePopulationRules
;@ data label_a 12
;@ data label_b 12
bits 32
org 0x910000
label_a: db 0xAB, 0xB0, 0xA5, 0xAB, 0xA4, 0x48, 0xA4, 0x66, 0, 0, 0xCC, 0xCC  ; 城市人口
label_b: db 0xB9, 0x41, 0xA7, 0xF8, 0xA4, 0x48, 0xA4, 0x66, 0, 0, 0xCC, 0xCC  ; 農村人口
        times 24-($-$$) db 0xCC
