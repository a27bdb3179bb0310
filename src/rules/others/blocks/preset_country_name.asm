; The state title an emperor takes: the preset one of his record when it is
; one of the game's 84 titles, else the one the game chose.
; Reached by the jump at 0x4a0580, which takes the place of the game
; routine's ret 4: eax the game's choice, [esp+4] the record; ends that
; routine (ret 4).
;@ owner WriteOthersRules
%define PRESET_TITLE 0x40
%define LAST_TITLE   83
bits 32
org 0x8ea5e8
        mov edx, [esp+4]
        mov edx, [edx+PRESET_TITLE]
        cmp edx, LAST_TITLE
        ja .keep
        mov eax, edx
.keep:  ret 4
        times 24-($-$$) db 0xCC
