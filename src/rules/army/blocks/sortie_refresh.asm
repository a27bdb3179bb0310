; Game code rewritten in place, 160 bytes: the sortie dialog's refresh
; (esi the dialog). The quantities +0x1d4 and +0x1d8 follow the planned
; kinds +0x1a4 and +0x1a8: 0 for kinds 0 and 9, 1 for a kind not held in
; stock (the flags at 0x8e8384), else the value of the dialog's control
; 0x1e94 (the game's routine 0x645e80); then the game's three refresh
; routines of the dialog, and the game goes on after the block.
; Assumes: at 0x6473a0 esi is the dialog; 0x645e80 is a member of the
; dialog taking the control number, which it removes; the three refresh
; routines are the dialog's methods +0x8c, +0x90 and +0x94 without
; arguments; eax, ecx and edx are free.
;@ owner WriteArmyRules
;@ extern 0x645e80
;@ assumes 0x6473a0: esi the dialog; 0x645e80 thiscall on the dialog with the control number removed; refresh methods +0x8c, +0x90, +0x94 without arguments
%include "rules/army/blocks/army.inc"
%define CONTROL_VALUE   0x645e80
%macro QUANTITY 2                       ; planned kind field, quantity field
        mov eax, [esi+%1]
        xor edx, edx
        test eax, eax
        jz %%set
        cmp eax, FIRST_SHIP
        je %%set
        inc edx
        cmp eax, 11
        ja %%set
        cmp byte [TROOP_IN_STOCK+eax], 0
        je %%set
        push 0x1e94
        mov ecx, esi
        call CONTROL_VALUE
        xchg edx, eax
%%set:  mov [esi+%2], edx
%endmacro
bits 32
org 0x6473a0
        QUANTITY PLANNED_FIRST, PLANNED_COUNT1
        QUANTITY PLANNED_SECOND, PLANNED_COUNT2
        mov ecx, esi
        mov eax, [esi]
        call [eax+0x8c]
        mov ecx, esi
        mov eax, [esi]
        call [eax+0x90]
        mov ecx, esi
        mov eax, [esi]
        call [eax+0x94]
        times 160-($-$$) nop
        times 160-($-$$) db 0xCC
