; stdcall (a, b): a + twice b, the doubling by the game routine at 0x401000
; (stdcall, one argument). Keeps ebx.
;@ owner TestWriter
;@ extern 0x401000
bits 32
org 0x920000
        push ebx
        mov ebx, [esp+8]
        push dword [esp+12]
        call 0x401000
        add eax, ebx
        pop ebx
        ret 8
        times 32-($-$$) db 0xCC
