; ClampByteRoutine: the value held within 0..255 (entry at +0) or within
; 1..255 (entry clamp_byte_from_one, +0x18), signed.
; Called by the code blocks of later writers.
; Entry: eax the value; no stack arguments. Result in eax; every other
; register is kept.
;@ owner WriteCommonFunctions
;@ entry clamp_byte_from_one
bits 32
org 0x8e8898
        test eax, eax
        jge upper
        xor eax, eax
        ret
upper:  cmp eax, 255
        jle .done
        mov eax, 255
.done:  ret
        times 0x18-($-$$) int3
clamp_byte_from_one:
        cmp eax, 1
        jge upper
        mov eax, 1
        ret
        times 48-($-$$) db 0xCC
