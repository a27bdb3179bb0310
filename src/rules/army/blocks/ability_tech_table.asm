; The technology table of the ability computation, by troop class c - 1
; (c = 1..6): six attack technology numbers, six defence technology
; numbers, six attack bonus bytes, six defence bonus bytes (the technology
; writer rewrites these 24 bytes), then the six movement entries of
; ability_movement.
;@ owner WriteArmyRules
;@ data table 48
;@ data attack_techs 6
;@ data defence_techs 6
;@ data attack_bonus 6
;@ data defence_bonus 6
;@ data move_entries 24
bits 32
org 0x496b8c
table:
attack_techs:  db 0x03, 0x07, 0x0B, 0x0F, 0x7F, 0x7F
defence_techs: db 0x03, 0x07, 0x0B, 0x0F, 0x7F, 0x7F
attack_bonus:  db 0x0A, 0x0A, 0x0A, 0x0A, 0x00, 0x00
defence_bonus: db 0x0A, 0x0A, 0x0A, 0x0A, 0x00, 0x00
move_entries:  dd 0x496a98, 0x496aa9, 0x496aba, 0x496acb, 0x496aeb, 0x496afc
        times 48-($-$$) db 0xCC
