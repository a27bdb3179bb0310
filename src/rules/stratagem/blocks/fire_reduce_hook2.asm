; FireReduceHookBlock2: the same as fire_reduce_hook1 for the game's second
; fire path: the damage is the dword at [ebp] and the two units have swapped
; registers. When the game's preceding call gave 0 the game goes on at
; 0x5b1698, else at 0x5b1683.
; Reached from the jump at 0x5b167c.
; Entry: eax the preceding call's result, ebp the damage's address, edi the
; unit that set the fire, ebx the unit hit. Keeps every register.
; Assumes: the jump replaces the game's test of the call's result and
; nothing else; the damage and the two units are at [ebp], in edi and ebx.
;@ owner WriteStratagemRules
;@ extern 0x5b1698 0x5b1683 0x8ea0b0 0x8ea0d0
;@ value troops_skip 15 1
;@ value attribute_skip 25 1
;@ assumes eax the preceding call's result, the damage at [ebp], edi the fire-setting unit and ebx the unit hit at 0x5b167c
bits 32
org 0x8ea138
        test eax, eax
        jz 0x5b1698
        push eax
        push ecx
        push edx
        mov eax, [ebp+0]
troops_skip equ $+1
        jmp short $+2+8
        push eax
        mov ecx, edi
        call 0x8ea0b0
attribute_skip equ $+1
        jmp short $+2+8
        push eax
        mov ecx, ebx
        call 0x8ea0d0
        mov [ebp+0], eax
        pop edx
        pop ecx
        pop eax
        jmp 0x5b1683
        times 48-($-$$) db 0xCC
