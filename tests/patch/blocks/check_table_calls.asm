; Calls and tail jumps through the game objects' routine-table slots 0x48,
; 0x58 and 0x60, among accesses at the same displacements that are no such
; calls. The block is never run.
;@ owner TestWriter
;@ extern 0x401000
bits 32
org 0x910100
        mov ecx, esi
        mov eax, [esi]                  ; the object's routine table
        call [eax+0x48]                 ; +0x04: a call through slot 0x48
        mov ebp, [edi]
        push 280
        mov ecx, edi
        call 0x401000                   ; keeps ebp
        call [ebp+0x58]                 ; +0x15: slot 0x58, the table loaded before the call
        mov eax, [esi]
        push 35
        call [eax+0x60]                 ; +0x1c: slot 0x60
        mov eax, [esi+0x58]             ; a field, no call
        call [esp+0x58]                 ; a routine on the stack
        mov ebx, 0x8e8000
        call [ebx+0x58]                 ; a routine of a fixed table
        mov eax, [esi]
        mov eax, [eax+4]
        call [eax+0x58]                 ; the table's word +4 is no routine table
        mov edx, [esi]
        call [edx+0x5c]                 ; another slot
        call [edx+ecx*4+0x58]           ; an indexed table
        mov eax, [esi]
        call 0x401000
        call [eax+0x48]                 ; eax does not survive the call
        mov edi, [esi]
        test ebx, ebx
        jz .other
        call .effect
.other: mov edi, 5                      ; no table when the subroutine's bytes begin
        ret
.effect:
        push 294
        call [edi+0x58]                 ; +0x5f: slot 0x58, the table of its caller
        ret
        mov ecx, esi
        mov edx, [esi]
        jmp [edx+0x60]                  ; +0x67: a tail call through slot 0x60
        jmp [edx+ecx*4+0x48]            ; a jump table
        mov eax, [esi+0x58]
        jmp [eax+0x48]                  ; the field +0x58 is no routine table
        times 128-($-$$) db 0xCC
