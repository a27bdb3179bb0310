; Zero guards of the cost code.
; +0x00 from 0x5ece2b: the game's division of eax by ecx only when ecx is not
; 0 (the quotient is then 0); goes on at 0x5ece30.
; +0x18 from 0x5f0d8d and +0x28 from 0x5f1278: the covered call of the
; in-place cost routine of command 8, 1 when it answers 0; back behind each.
; +0x38 from 0x5fd654: eax divided by the cost word of command 13, 0xFFFF
; when that word is 0; goes on at 0x5fd659.
; Assumes: the covered bytes at 0x5ece2b are cdq / idiv ecx / mov ecx, eax
; (the quotient goes on in ecx and eax); those at 0x5f0d8d and 0x5f1278 call
; 0x5db840 with its argument pushed before; those at 0x5fd654 divide
; edx:eax by the cost word (the game's cdq before).
;@ owner WritePoliticRules
;@ entry sortie_cost_once
;@ entry sortie_cost_twice
;@ entry reward_divide
;@ extern 0x5ece30 0x5db840 0x5f0d92 0x5f127d 0x5fd659
;@ assumes covered bytes: cdq / idiv ecx / mov ecx, eax at 0x5ece2b; call 0x5db840 at 0x5f0d8d and 0x5f1278; idiv by the command-13 cost word at 0x5fd654
%define REWARD_COST 0x84bd64
bits 32
org 0x8eba00
divide:
        test ecx, ecx
        jz .zero
        cdq
        idiv ecx
        mov ecx, eax
        jmp 0x5ece30
.zero:  xor eax, eax
        jmp 0x5ece30
        times 0x18-($-$$) db 0xCC
sortie_cost_once:
        call 0x5db840
        test eax, eax
        jnz .kept
        inc eax
.kept:  jmp 0x5f0d92
        times 0x28-($-$$) db 0xCC
sortie_cost_twice:
        call 0x5db840
        test eax, eax
        jnz .kept
        inc eax
.kept:  jmp 0x5f127d
        times 0x38-($-$$) db 0xCC
reward_divide:
        cmp dword [REWARD_COST], 0
        je .none
        idiv dword [REWARD_COST]
        jmp 0x5fd659
.none:  mov eax, 0xFFFF
        jmp 0x5fd659
        times 88-($-$$) db 0xCC
