; Tables of the building rules. Entry bytes per kind 30..59 (the upgrade
; entry 0..4 a kind belongs to, or FF); five upgrade entries (technique of
; level 2 and 3, level-2 and level-3 kind, the game word that receives the
; kind a force may build); the building-restriction switch's eight cases
; (the game's five, then cases 5, 6 and 7 of restriction_cases); the city
; property of each kind 30..60 (FF none); the technique of case 5 for the
; kinds 40..49.
; The writer copies the game's five case targets into `game_cases`, sets
; property bytes, and the technology writer the technique numbers.
;@ owner WritePoliticRules
;@ data tables 152
;@ site game_cases 20
bits 32
org 0x8ebbb0
tables:
entry_of_kind:
        db 0xFF, 0, 1, 2, 3, 4
        times 14 db 0xFF
        db 0, 0, 1, 1, 2, 2, 3, 3, 4, 4
        times 0x20-($-$$) db 0xCC
upgrades:
        db 0x20, 0x21, 0x32, 0x33
        dd 0x8ba670
        db 0x20, 0x21, 0x34, 0x35
        dd 0x8ba684
        db 0x20, 0x21, 0x36, 0x37
        dd 0x8ba698
        db 0x20, 0x21, 0x38, 0x39
        dd 0x8ba6ac
        db 0x20, 0x21, 0x3A, 0x3B
        dd 0x8ba6c0
cases:
game_cases:
        times 5 dd 0
        dd 0x8ebd48, 0x8ebd78, 0x8ebdb0
property_of_kind:
        times 31 db 0xFF
        times 0x88-($-$$) db 0xCC
case5_technique:
        times 6 db 0x22
        times 4 db 0xFF
        times 152-($-$$) db 0xCC
