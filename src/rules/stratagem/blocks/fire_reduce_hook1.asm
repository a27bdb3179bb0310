; FireReduceHookBlock1: the fire damage of the game's first fire path through
; the two reductions. When the game's preceding call gave 0 the game goes on
; at 0x5b1280; else the damage (dword +0x0c of the record) passes the troops
; reduction for the unit that set the fire, then the attribute reduction for
; the unit hit, is stored back, and the game goes on at 0x5b1262.
; Each reduction is skipped while the short jump before it leaps over it
; (displacement 0x08 as written; the writer puts 0x00 to switch it on).
; Reached from the jump at 0x5b125d.
; Entry: eax the preceding call's result, esi the record, ebx the unit that
; set the fire, edi the unit hit. Keeps every register.
; Assumes: the jump replaces the game's test of the call's result and
; nothing else; the record and the two units are in esi, ebx and edi there.
;@ owner WriteStratagemRules
;@ extern 0x5b1280 0x5b1262 0x8ea0b0 0x8ea0d0
;@ value troops_skip 15 1
;@ value attribute_skip 25 1
;@ assumes eax the preceding call's result, esi the damage record, ebx the fire-setting unit and edi the unit hit at 0x5b125d
bits 32
org 0x8ea108
        test eax, eax
        jz 0x5b1280
        push eax
        push ecx
        push edx
        mov eax, [esi+0x0c]
troops_skip equ $+1
        jmp short $+2+8
        push eax
        mov ecx, ebx
        call 0x8ea0b0
attribute_skip equ $+1
        jmp short $+2+8
        push eax
        mov ecx, edi
        call 0x8ea0d0
        mov [esi+0x0c], eax
        pop edx
        pop ecx
        pop eax
        jmp 0x5b1262
        times 48-($-$$) db 0xCC
