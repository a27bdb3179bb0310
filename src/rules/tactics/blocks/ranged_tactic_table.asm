; RangedTacticTable: 1 when tactic t (the one stack argument, removed) is a
; ranged tactic: byte t of the table at +0x18 for t up to 31; every t above
; 31 reads the byte behind the table, which is 1.
; Called by the new-damage hook blocks. Result in eax; keeps the rest.
;@ owner WriteTacticsRules
;@ data ranged 33
bits 32
org 0x9118e8
        mov eax, [esp+4]
        cmp eax, 32
        jb .listed
        push 32
        pop eax
.listed:
        movzx eax, byte [eax+ranged]
        ret 4
        times 0x18-($-$$) db 0xCC
ranged: db 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0
        db 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
        db 1                            ; every tactic above 31
        times 64-($-$$) db 0xCC
