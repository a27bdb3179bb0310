; StraHitsClampBlock: the stratagem success rate at [esp+0x10] kept within
; the lower and the upper bound; the upper comparison comes last, so a lower
; bound above the upper bound gives the upper one.
; Reached from the jump in StraHitsPatch (0x5af4ae); goes on at 0x5af4b3.
; Entry: the rate at [esp+0x10]. Leaves it in eax as well; keeps the rest.
; Each bound is written twice: as the compare's immediate and as the low
; byte of the load (the loads' upper bytes stay 0).
;@ owner WriteStratagemRules
;@ value lower 6 1
;@ value lower_load 10 4
;@ value upper 16 1
;@ value upper_load 20 4
bits 32
org 0x8ea060
        mov eax, [esp+0x10]
lower   equ $+2
        cmp eax, strict byte 1
        jge .not_low
lower_load equ $+1
        mov eax, strict dword 1
.not_low:
upper   equ $+2
        cmp eax, strict byte 99
        jle .not_high
upper_load equ $+1
        mov eax, strict dword 99
.not_high:
        mov [esp+0x10], eax
        jmp 0x5af4b3
        times 40-($-$$) db 0xCC
