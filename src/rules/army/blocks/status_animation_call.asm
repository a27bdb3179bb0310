; The game's animation of a unit, then the status table's check of it
; (status_animation_pick). Reached from the jump at 0x565ac6 in place of
; the game's call of 0x56dba0, which gives the animation id in eax.
; Assumes: the five bytes at 0x565ac6 are that call, without stack arguments.
;@ owner WriteArmyStatusTable
;@ extern 0x56dba0 0x565ace
;@ assumes 0x565ac6 held the call of 0x56dba0 without stack arguments
%include "rules/army/blocks/status.inc"
bits 32
org 0x912da8
        call STATUS_ANIMATION
        jmp 0x565ace
        times 24-($-$$) db 0xCC
