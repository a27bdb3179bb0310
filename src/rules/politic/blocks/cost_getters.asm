; Getters of the computed costs, one per command record that the writer
; points at them: each returns the cost word of its command (commands 0,
; 1, 2, 3, 4, 5, 7, 9, 10, 13, 14, 6, 17, 19 in this order).
; Entry: a member routine of the game's command record; result in eax.
;@ owner WritePoliticRules
;@ entry getter1
;@ entry getter2
;@ entry getter3
;@ entry getter4
;@ entry getter5
;@ entry getter6
;@ entry getter7
;@ entry getter8
;@ entry getter9
;@ entry getter10
;@ entry getter11
;@ entry getter12
;@ entry getter13
bits 32
org 0x8eb548
getter0:
        mov eax, [0x84c124]
        ret
        times 0x8-($-$$) db 0xCC
getter1:
        mov eax, [0x84cd70]
        ret
        times 0x10-($-$$) db 0xCC
getter2:
        mov eax, [0x84c5d4]
        ret
        times 0x18-($-$$) db 0xCC
getter3:
        mov eax, [0x84c634]
        ret
        times 0x20-($-$$) db 0xCC
getter4:
        mov eax, [0x84c8e0]
        ret
        times 0x28-($-$$) db 0xCC
getter5:
        mov eax, [0x84c8a0]
        ret
        times 0x30-($-$$) db 0xCC
getter6:
        mov eax, [0x84c5f4]
        ret
        times 0x38-($-$$) db 0xCC
getter7:
        mov eax, [0x84c8c0]
        ret
        times 0x40-($-$$) db 0xCC
getter8:
        mov eax, [0x84cd50]
        ret
        times 0x48-($-$$) db 0xCC
getter9:
        mov eax, [0x84bd64]
        ret
        times 0x50-($-$$) db 0xCC
getter10:
        mov eax, [0x84ccec]
        ret
        times 0x58-($-$$) db 0xCC
getter11:
        mov eax, [0x84cd98]
        ret
        times 0x60-($-$$) db 0xCC
getter12:
        mov eax, [0x84cccc]
        ret
        times 0x68-($-$$) db 0xCC
getter13:
        mov eax, [0x84c32c]
        ret
        times 0x70-($-$$) db 0xCC
