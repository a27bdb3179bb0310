; MapPosValidRoutine: 1 when both coordinates of the packed position stored
; at an address lie in 0..199, else 0.
; Called by the fixed patches and the blocks of later writers.
; Entry: ecx the address of the position. Result in eax; every other
; register is kept.
;@ owner WriteCommonFunctions
bits 32
org 0x8e8948
        movsx eax, word [ecx]
        cmp eax, 199
        ja .no                          ; unsigned, so negatives fail too
        movsx eax, word [ecx+2]
        cmp eax, 199
        ja .no
        mov eax, 1
        ret
.no:    xor eax, eax
        ret
        times 40-($-$$) db 0xCC
