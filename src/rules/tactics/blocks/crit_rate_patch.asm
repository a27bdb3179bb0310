; CritRatePatch: the critical-rate sum, in place in the game's critical-rate
; routine: eax := max(0, (attribute - threshold) x p) / 100 + base
; + per-level x aptitude level. The game then applies its relation bytes
; and reaches CritCallPatch at 0x5ae8b5 with the sum in eax.
; Entry: esi the unit, edi its aptitude level.
; Assumes: at 0x5ae814 esi is the unit and edi the level the game has just
; asked 0x496d70 for; the game reads the sum from eax at 0x5ae83b and needs
; neither ecx nor edx there.
;@ owner WriteTacticsRules
;@ value attr 3 4
;@ value threshold 9 4
;@ value percent 15 1
;@ value base 23 1
;@ value per_level 33 1
;@ assumes esi the unit and edi its aptitude level at 0x5ae814; the sum is read from eax at 0x5ae83b
bits 32
org 0x5ae814
attr    equ $+3
        movzx ecx, byte [dword esi+0xC5]   ; written by the writer
threshold equ $+2
        sub ecx, strict dword 60        ; written by the writer
percent equ $+2
        imul eax, ecx, strict byte 5    ; written by the writer
        cdq
        not edx
        and eax, edx                    ; nothing below the threshold
        cdq
base    equ $+1
        push strict byte 1              ; written by the writer
        push 100
        div dword [esp]
        pop ecx
        pop ecx
per_level equ $+2
        imul edx, edi, strict byte 1    ; written by the writer
        add eax, ecx
        add eax, edx
        nop
        times 39-($-$$) db 0xCC
