; Recruiting fee: F x (100 - 50 x t) / 100, F 300 as written and t the
; acting object's answer (its virtual slot 0x58) for skill 339.
; Entries: +0x28 from 0x5c397b stores the fee in the game word 0x84c5d8 and
; goes back with it in eax for the game's comparison; +0x40 from 0x5c3c87
; pushes the negated fee (the payment); +0x58 from 0x5ecb9d stores it.
; Each goes back behind its five bytes and keeps every register but eax.
; Assumes: the acting object is in esi at the three sites, whose covered
; five bytes load the fee word, push the negated fee and store the fee; its
; skill test is its
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePoliticRules
;@ entry check_fee
;@ entry pay_fee
;@ entry store_fee
;@ extern 0x5c3980 0x5c3c8c 0x5ecba2
;@ value fee 2 4
;@ assumes esi the acting object at 0x5c397b, 0x5c3c87 and 0x5ecb9d; the covered bytes there load, push negated and store the fee; the skill test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/politic/blocks/politic.inc"
%define FEE_WORD 0x84c5d8
bits 32
org 0x8ebf68
compute:
        push ecx
fee     equ $+1
        mov eax, strict dword 300   ; written by the writer
        push edx
        push eax
        mov ecx, esi
        mov eax, [ecx]
        push 339
        call [eax+0x58]
        imul eax, eax, -50
        add eax, 100
        push eax
        mov eax, [esp+4]
        call PERCENT_ROUTINE
        pop edx
        pop edx
        pop ecx
        ret
        times 0x28-($-$$) db 0xCC
check_fee:
        call compute
        mov [FEE_WORD], eax
        jmp 0x5c3980
        times 0x40-($-$$) db 0xCC
pay_fee:
        call compute
        neg eax
        push eax
        jmp 0x5c3c8c
        times 0x58-($-$$) db 0xCC
store_fee:
        call compute
        mov [FEE_WORD], eax
        jmp 0x5ecba2
        times 112-($-$$) db 0xCC
