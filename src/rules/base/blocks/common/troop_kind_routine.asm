; TroopKindRoutine: the troop class of a troop type. Types 0-4 are their own
; class, 5-8 give 5, 9-11 give 6, any other type gives -1.
; Called by the code blocks of later writers.
; Entry: the troop type as the one stack argument, which it removes.
; Result in eax; every other register is kept.
;@ owner WriteCommonFunctions
bits 32
org 0x8e8800
        mov eax, [esp+4]
        cmp eax, 11
        ja .none                ; unsigned, so negative types land here too
        cmp eax, 5
        jb .done
        cmp eax, 9              ; carry set for 5..8
        sbb eax, eax            ; -1 for 5..8, 0 for 9..11
        add eax, 6
.done:  ret 4
.none:  or eax, -1
        ret 4
        times 40-($-$$) db 0xCC
