; Names of up to four characters: the game's two name routines end here
; instead of in their own tail. Entry 0x8ea6d8 appends the two further
; characters of the surname (4 bytes at +0x13 of the general record),
; entry 0x8ea700 those of the given name (+0x17), to the name text the
; routine built, as an 8-byte zero-ended copy; then both end as the game's
; tail does (mov eax, [esi+8] / pop esi / ret).
; Reached from the jumps at 0x48e651 and 0x48e6a1, which replace that tail.
; Entry: the routine's saved esi on top of the stack; esi the routine's
; object, whose +8 is the name text it returns.
; Assumes: the general record is the routine's first stack argument ([esp+8]
; at the jump), and 0x471fc0 appends the zero-ended text of its second
; argument to the text of its first. Its argument cleanup does not matter:
; the stack is restored from ebx.
;@ owner WriteGeneralRules
;@ entry given_name
;@ extern 0x471fc0
;@ assumes the general record is the first stack argument at the jumps 0x48e651/0x48e6a1, esi the object whose +8 is the name text; 0x471fc0 appends (text, extra)
%include "rules/general/blocks/general.inc"
bits 32
org 0x8ea6d8
surname:
        mov eax, [esp+8]
        mov eax, [eax+0x13]
append: push ebx
        mov ebx, esp
        push 0
        push eax                    ; the four name bytes, then four zero bytes
        mov eax, esp
        push eax
        push dword [esi+8]
        call TEXT_APPEND
        mov esp, ebx
        pop ebx
        mov eax, [esi+8]
        pop esi
        ret
        times 0x28-($-$$) db 0xCC
given_name:
        mov eax, [esp+8]
        mov eax, [eax+0x17]
        jmp append
        times 80-($-$$) db 0xCC
