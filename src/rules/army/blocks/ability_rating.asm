; The game's rating of a general's attack (+0) and defence (+0x28) for its
; choices: (A1 x P1 + A2 x P2) / 100 over the abilities of the record's
; second set (offsets 112 + k, the displacements `atk_attr1` / `atk_attr2`
; and `def_attr1` / `def_attr2`) with the static shares (`atk_po1` ..
; `def_po2`), and 0 when that is below 62.
; Called at 0x5f6d5c (+0) and 0x5f6d91 (+0x28). Entry: ecx the record.
; Result in eax; ecx and edx are not kept, the rest is.
; Assumes: the game's calls pass the record in ecx and take the rating from
; eax.
;@ owner WriteArmyRules
;@ entry def_rating
;@ value atk_attr1 0x03 1
;@ value atk_attr2 0x0a 1
;@ value atk_po1 0x10 1
;@ value atk_po2 0x13 1
;@ value def_attr1 0x2b 1
;@ value def_attr2 0x32 1
;@ value def_po1 0x38 1
;@ value def_po2 0x3b 1
;@ assumes 0x5f6d5c and 0x5f6d91 call with the general's record in ecx and read eax
%include "rules/army/blocks/army.inc"
%define SECOND_SET 112
%macro RATING 5                         ; labels, ability 1, ability 2, P1, P2
%1_attr1 equ $+3
        movzx eax, byte [ecx+%2]
        nop
        nop
        nop
%1_attr2 equ $+3
        movzx edx, byte [ecx+%3]
        nop
        nop
        nop
%1_po1  equ $+2
        imul eax, eax, byte %4
%1_po2  equ $+2
        imul edx, edx, byte %5
        add eax, edx
        push 100
        pop ecx
        cdq
        idiv ecx
        cmp eax, 62
        jge %%rated
        xor eax, eax
%%rated:
        ret
%endmacro
bits 32
org 0x8eaf70
        RATING atk, SECOND_SET, SECOND_SET+1, 0, 64
        times 0x28-($-$$) int3
def_rating:
        RATING def, SECOND_SET, SECOND_SET+1, 64, 0
        times 80-($-$$) db 0xCC
