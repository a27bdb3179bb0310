; Routines that break the calling rules, one fault each.
;@ owner TestWriter
;@ entry keeps_no_args
;@ entry clobbers_ebx
;@ entry trusts_ecx
;@ entry runs_into_padding
;@ entry reads_nowhere
;@ entry loops
;@ extern 0x401000
bits 32
org 0x920100
keeps_no_args:                  ; declared to remove 4 bytes, removes none
        mov eax, [esp+4]
        ret
clobbers_ebx:
        mov ebx, 1
        ret
trusts_ecx:                     ; ecx is not kept across a call
        mov ecx, 5
        push 1
        call 0x401000
        mov eax, ecx
        ret
runs_into_padding:
        nop
        db 0xCC
reads_nowhere:
        mov eax, [0x00001000]
        ret
loops:  jmp loops
        times 64-($-$$) db 0xCC
