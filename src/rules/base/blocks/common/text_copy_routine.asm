; TextCopyRoutine: copies the NUL-ended text at ecx to the buffer given as
; the argument, without its NUL, and gives the number of bytes copied.
; Called by the blocks of later writers.
; Entry: ecx the text; the buffer as the one stack argument, which it
; removes. Result in eax; every other register is kept.
;@ owner WriteCommonFunctions
bits 32
org 0x8e8ba0
        push esi
        push edi
        mov esi, ecx
        mov edi, [esp+12]
.copy:  mov al, [esi]
        test al, al
        jz .done
        mov [edi], al
        inc esi
        inc edi
        jmp .copy
.done:  mov eax, esi
        sub eax, ecx
        pop edi
        pop esi
        ret 4
        times 40-($-$$) db 0xCC
