; Leader ability by soldiers: with S the army's soldiers and T the dword at
; `atk_threshold`, A1 when S >= T, else (A1 x S + A2 x (T - S)) / T; A1, A2
; the leader's abilities at the displacements `atk_attr1` / `atk_attr2`
; (24 + k). +0x30 the same for defence. T = 0 gives A1 (S >= 0).
; Reached from the formula jumps at 0x4969a4 (+0) and 0x4969dd (+0x30);
; back to 0x4969a9 and 0x4969e2 with the ability in eax.
; Entry: ebx the leader's general, edi the army. ecx and edx are not kept.
;@ owner WriteArmyRules
;@ entry def_dynamic
;@ extern 0x4969a9 0x4969e2
;@ value atk_threshold 0x06 4
;@ value atk_attr1 0x0d 1
;@ value atk_attr2 0x1e 1
;@ value def_threshold 0x36 4
;@ value def_attr1 0x3d 1
;@ value def_attr2 0x4e 1
%include "rules/army/blocks/army.inc"
%macro BY_SOLDIERS 4                    ; labels, ability 1, ability 2, way back
        movzx ecx, word [edi+UNIT_SOLDIERS]
        nop
%1_threshold equ $+1
        mov edx, strict dword 5000
%1_attr1 equ $+3
        movzx eax, byte [ebx+%2]
        cmp ecx, edx
        jge %%done
        imul eax, ecx
        push edx
        sub edx, ecx
        nop
        nop
        nop
%1_attr2 equ $+3
        movzx ecx, byte [ebx+%3]
        imul ecx, edx
        add eax, ecx
        cdq
        idiv dword [esp]
        pop edx
%%done: jmp %4
%endmacro
bits 32
org 0x8eaeb8
        BY_SOLDIERS atk, GENERAL_ABILITY, GENERAL_ABILITY+1, 0x4969a9
        times 0x30-($-$$) int3
def_dynamic:
        BY_SOLDIERS def, GENERAL_ABILITY, GENERAL_ABILITY+1, 0x4969e2
        times 96-($-$$) db 0xCC
