; Treasure pictures from a start number of our choosing: four stubs, one per
; hook, each doing the instructions its hook took the place of with the
; start number (`start_a` .. `start_d`, built-in 2100) added to the picture
; number, then going back behind the hook.
; Reached by the jumps at 0x5d3dcd, 0x60c218, 0x626ced and 0x652173.
; Assumes: at 0x5d3dcd eax holds the picture number the game pushes; the
; calls at 0x60c218 and 0x652173 answer it in eax; at 0x626ced it is in eax.
;@ owner WriteOthersRules
;@ entry from_list
;@ entry from_window
;@ entry from_detail
;@ extern 0x4905b0 0x484c60 0x5d3dd2 0x60c21d 0x626cf2 0x652178
;@ value start_a 0x03 4
;@ value start_b 0x17 4
;@ value start_c 0x22 4
;@ value start_d 0x37 4
;@ assumes the picture number in eax at 0x5d3dcd and 0x626ced, answered in eax by the calls at 0x60c218 and 0x652173
bits 32
org 0x8ea7c0
        push 5
start_a equ $+1
        add eax, strict dword 2100
        push eax
        push 3
        jmp 0x5d3dd2
        times 0x10-($-$$) db 0xCC
from_list:
        call 0x4905b0
        db 0x81, 0xC0               ; add eax, imm32
start_b:
        dd 2100
        jmp 0x60c21d
        times 0x20-($-$$) db 0xCC
from_window:
        db 0x81, 0xC0               ; add eax, imm32
start_c:
        dd 2100
        push 0x1908
        jmp 0x626cf2
        times 0x30-($-$$) db 0xCC
from_detail:
        call 0x484c60
        db 0x81, 0xC0               ; add eax, imm32
start_d:
        dd 2100
        jmp 0x652178
        times 72-($-$$) db 0xCC
