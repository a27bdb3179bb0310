; Leader ability by static shares: (A1 x P1 + A2 x P2) / 100, A1 and A2 the
; leader's abilities whose offsets in the general record are the
; displacements `atk_attr1` / `atk_attr2` (24 + k) and P1, P2 the bytes
; `atk_po1` / `atk_po2`; +0x20 the same for defence.
; Reached from the formula jumps at 0x4969a4 (+0) and 0x4969dd (+0x20);
; back to 0x4969a9 and 0x4969e2 with the ability in eax.
; Entry: ebx the leader's general. ecx and edx are not kept.
;@ owner WriteArmyRules
;@ entry def_static
;@ extern 0x4969a9 0x4969e2
;@ value atk_attr1 0x03 1
;@ value atk_attr2 0x07 1
;@ value atk_po1 0x0a 1
;@ value atk_po2 0x0d 1
;@ value def_attr1 0x23 1
;@ value def_attr2 0x27 1
;@ value def_po1 0x2a 1
;@ value def_po2 0x2d 1
%include "rules/army/blocks/army.inc"
%macro STATIC_SHARES 6                  ; labels, ability 1, ability 2, P1, P2, way back
%1_attr1 equ $+3
        movzx eax, byte [ebx+%2]
%1_attr2 equ $+3
        movzx ecx, byte [ebx+%3]
%1_po1  equ $+2
        imul eax, eax, byte %4
%1_po2  equ $+2
        imul ecx, ecx, byte %5
        add eax, ecx
        cdq
        push 100
        pop ecx
        idiv ecx
        jmp %6
%endmacro
bits 32
org 0x8eae78
        STATIC_SHARES atk, GENERAL_ABILITY, GENERAL_ABILITY+1, 0, 64, 0x4969a9
        times 0x20-($-$$) int3
def_static:
        STATIC_SHARES def, GENERAL_ABILITY, GENERAL_ABILITY+1, 64, 0, 0x4969e2
        times 64-($-$$) db 0xCC
