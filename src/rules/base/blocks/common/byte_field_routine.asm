; ByteFieldRoutine: byte i (0..4) of the five bytes at +0xc4 of an object;
; i above 4 (or negative) gives 0. Called by the blocks of later writers.
; Entry: ecx the object; i as the one stack argument, which it removes.
; Result in eax; every other register is kept.
;@ owner WriteCommonFunctions
bits 32
org 0x8e89d8
        mov eax, [esp+4]
        cmp eax, 4
        ja .zero
        movzx eax, byte [ecx+eax+0xc4]
        ret 4
.zero:  xor eax, eax
        ret 4
        times 32-($-$$) db 0xCC
