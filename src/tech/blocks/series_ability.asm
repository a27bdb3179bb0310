; SeriesAbility(n), in place of the game's routine: the related ability
; (0 to 4) of technology series n (0 to 8) from the table at `table`, -1 for
; any other n. The table writer fills the table from the series list.
; Reached by the game's own calls. Entry: n as the one stack argument, which
; it removes. Result in eax; nothing else changes.
; Assumes: the game's routine at 0x5d77a0 takes n as its one callee-removed
; stack argument.
;@ owner WriteExpandedTechTree
;@ data table 9
;@ site table 9
;@ assumes n the one callee-removed stack argument of the game's routine at 0x5d77a0
bits 32
org 0x5d77a0
        mov eax, [esp+4]
        cmp eax, 8
        ja none                         ; unsigned: negative n too
        movzx eax, byte [table+eax]
        ret 4
        times 0x18-($-$$) db 0xCC
table:  db 0, 0, 0, 0, 1, 2, 3, 2, 3    ; the built-in series' abilities
none:   or eax, -1
        ret 4
        times 40-($-$$) db 0xCC
