; IsMarketKind (0x8ea588): 1 for facility kinds 31, 50 and 51, else 0;
; IsFarmKind (`farm`, 0x8ea5a8): 1 for 32, 52 and 53. Called from the two
; 22-byte income patches at 0x49e63a and 0x49e8cb.
; Entry: the facility kind as the one stack argument, which it removes.
; Result in eax; keeps every other register.
;@ owner WritePopulationRules
;@ entry farm
bits 32
org 0x8ea588
market: mov eax, [esp+4]
        cmp eax, 31
        je .yes
        cmp eax, 50
        je .yes
        cmp eax, 51
        je .yes
        xor eax, eax
        ret 4
.yes:   mov eax, 1
        ret 4
        times 0x20-($-$$) db 0xCC
farm:   mov eax, [esp+4]
        cmp eax, 32
        je .yes
        cmp eax, 52
        je .yes
        cmp eax, 53
        je .yes
        xor eax, eax
        ret 4
.yes:   mov eax, 1
        ret 4
        times 64-($-$$) db 0xCC
