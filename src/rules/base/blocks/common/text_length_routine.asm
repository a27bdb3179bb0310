; TextLengthRoutine: the length of the NUL-ended text at ecx.
; Called by the blocks of later writers.
; Entry: ecx the text. Result in eax; every other register is kept.
;@ owner WriteCommonFunctions
bits 32
org 0x8e8b88
        mov eax, ecx
.scan:  cmp byte [eax], 0
        je .done
        inc eax
        jmp .scan
.done:  sub eax, ecx
        ret
        times 24-($-$$) db 0xCC
