; Combined cavalry in the sortie dialog (esi) and at the creation of units.
; +0 from 0x647202, after the game's call of 0x4d94c0 the jump replaced:
;  with horses (4) as the planned second kind, the planned second quantity
;  (+0x1d8) := the game's routine 0x645e80 on the dialog; back to 0x647207.
; +0x28 from 0x6472f2: with horses as the planned second kind, the dialog's
;  limit (+0x208) is lowered to the city's stock of horses (the game's
;  routine 0x486950 with kind 4 on the dialog's city, +0x1cc); then the
;  mov eax, [esi+0x208] the jump replaced; back to 0x6472f8.
; +0x60 and +0x90: two added cases of the selection handler's jump table
;  (`cases`, +0xc0: the game's five cases 0x647596 .. 0x64760a, then these
;  two): a siege kind (5 .. 8) as the planned first kind becomes 0, control
;  0x1f04 is updated; horses as the planned second kind become 9, control
;  0x1f19 is updated; both end at the game's common exit 0x64760a.
; +0xe0 from 0x5dc0dd: a created unit (its kind slots from ebp + 0x20)
;  whose first kind (eax) is 4 gets 0 there and 4 as its second kind; any
;  other first kind is stored as the game does; then the game's mov ecx,
;  esi; back to 0x5dc0e2.
; Assumes: esi the dialog at 0x647202 and 0x6472f2 and in the cases, its
; city at +0x1cc; 0x4d94c0 is the call the hook at 0x647202 replaced, set up
; by the game; 0x645e80 is a member of the dialog without arguments giving
; the horses to take; 0x486950 a member of the city taking the kind; the
; dialog's control update is its method +0x88 taking the control number;
; at 0x5dc0dd eax is the first kind, ebp + 0x20 and + 0x28 the two kinds of
; the new unit's slots.
;@ owner WriteArmyRules
;@ entry limit_horses
;@ entry siege_case
;@ entry horse_case
;@ data cases 28
;@ entry created_unit
;@ extern 0x4d94c0 0x645e80 0x647207 0x486950 0x6472f8 0x64760a 0x5dc0e2
;@ assumes esi the sortie dialog at 0x647202, 0x6472f2 and the cases, its city at +0x1cc; 0x645e80 thiscall on the dialog without arguments; 0x486950 thiscall on the city with the kind; control update the dialog's method +0x88 with the control number; 0x5dc0dd: eax the first kind, ebp+0x20 and ebp+0x28 the new unit's kinds
%include "rules/army/blocks/army.inc"
%define DIALOG_CITY     0x1cc
%define DIALOG_LIMIT    0x208
%define M_UPDATE        0x88
bits 32
org 0x913228
        call 0x4d94c0
        cmp dword [esi+PLANNED_SECOND], HORSE
        jne .back
        mov ecx, esi
        call 0x645e80
        mov [esi+PLANNED_COUNT2], eax
.back:  jmp 0x647207
        times 0x28-($-$$) int3
limit_horses:
        cmp dword [esi+PLANNED_SECOND], HORSE
        jne .back
        push HORSE
        mov ecx, [esi+DIALOG_CITY]
        call 0x486950
        cmp eax, [esi+DIALOG_LIMIT]
        jge .back
        mov [esi+DIALOG_LIMIT], eax
.back:  mov eax, [esi+DIALOG_LIMIT]
        jmp 0x6472f8
        times 0x60-($-$$) int3
siege_case:
        mov eax, [esi+PLANNED_FIRST]
        sub eax, 5
        cmp eax, 3
        ja .exit
        and dword [esi+PLANNED_FIRST], 0
        mov ecx, esi
        mov eax, [esi]
        push 0x1f04
        call [eax+M_UPDATE]
.exit:  jmp 0x64760a
        times 0x90-($-$$) int3
horse_case:
        cmp dword [esi+PLANNED_SECOND], HORSE
        jne .exit
        mov dword [esi+PLANNED_SECOND], FIRST_SHIP
        mov ecx, esi
        mov eax, [esi]
        push 0x1f19
        call [eax+M_UPDATE]
.exit:  jmp 0x64760a
        times 0xc0-($-$$) int3
cases:  dd 0x647596, 0x6475bc, 0x6475e2, 0x6475f9, 0x64760a, siege_case, horse_case
        times 0xe0-($-$$) int3
created_unit:
        cmp eax, HORSE
        jne .store
        mov dword [ebp+0x28], HORSE
        xor eax, eax
.store: mov [ebp+0x20], eax
        mov ecx, esi
        jmp 0x5dc0e2
        times 256-($-$$) db 0xCC
