; Larger of eax and the stack argument; removes the argument (stdcall).
; Written out like a program block; its bytes are known, so the pipeline can
; be checked against them.
;@ owner TestWriter
bits 32
org 0x8e8ae0
        cmp eax, [esp+4]
        jge .done
        mov eax, [esp+4]
.done:  ret 4
        times 16-($-$$) db 0xCC
