; AtMostRoutine: the smaller of the value and the argument (signed).
; Called by the code blocks of later writers.
; Entry: eax the value; one stack argument, which it removes. Result in eax;
; every other register is kept.
;@ owner WriteCommonFunctions
bits 32
org 0x8e8af0
        cmp eax, [esp+4]
        jle .done
        mov eax, [esp+4]
.done:  ret 4
        times 16-($-$$) db 0xCC
