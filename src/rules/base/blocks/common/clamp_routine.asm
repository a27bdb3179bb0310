; ClampRoutine: the value raised to the lower bound, then lowered to the
; upper bound (signed). Called by the code blocks of later writers.
; Entry: eax the value; two stack arguments, pushed lower bound first, then
; upper bound ([esp+4] upper, [esp+8] lower); removes both. Result in eax;
; every other register is kept. A lower bound above the upper one gives the
; upper one.
;@ owner WriteCommonFunctions
bits 32
org 0x8e8930
        cmp eax, [esp+8]
        jge .raised
        mov eax, [esp+8]
.raised:
        cmp eax, [esp+4]
        jle .done
        mov eax, [esp+4]
.done:  ret 8
        times 24-($-$$) db 0xCC
