; Two-slot bookkeeping of combined cavalry.
; +0 set_count (ecx the unit, argument the slot i, 0 or 1): the slot's
;  count := the unit's soldiers when the slot's kind is held in stock (the
;  flags at 0x8e8384).
; +0x20 remember (ecx the place): keeps the place at 0x8e8590 for the
;  stock look-ups below; no arguments.
; +0x30 smaller_stock (argument a record whose dword +0x190 is a unit): the
;  smaller of the remembered place's stocks of the unit's two kinds.
; +0x68 stock_of (argument the kind): the remembered place's stock of it
;  (the game's routine 0x4954e0), 0x7fffffff for a kind not held in stock.
; +0x90 holds_kind (ecx the unit, argument the kind): 1 when either slot
;  holds that kind, else 0.
; Arguments are removed; results in eax; ecx and edx are not kept, the rest
; is.
; Assumes: 0x4954e0 is a member of the place taking the kind as its one
; removed argument; the look-ups from 0x64a96b come after a remember at
; 0x5a5f75 in the same game action (0x8e8590 lies in the game's work area,
; which keeps nothing from one action to the next).
;@ owner WriteArmyRules
;@ entry remember
;@ entry smaller_stock
;@ entry stock_of
;@ entry holds_kind
;@ extern 0x4954e0
;@ assumes 0x4954e0 thiscall on the place with the kind as one removed argument; the look-ups from 0x64a96b follow a remember at 0x5a5f75 in the same game action
%include "rules/army/blocks/army.inc"
%define REMEMBERED      0x8e8590
bits 32
org 0x9134d8
set_count:
        mov edx, [esp+4]
        mov eax, [ecx+edx*8+UNIT_KIND1]
        cmp al, 11                      ; kinds are 0..11; none is -1
        ja .done
        cmp byte [TROOP_IN_STOCK+eax], 0
        je .done
        movzx eax, word [ecx+UNIT_SOLDIERS]
        mov [ecx+edx*8+UNIT_COUNT1], eax
.done:  ret 4
        times 0x20-($-$$) int3
remember:
        mov [REMEMBERED], ecx
        ret
        times 0x30-($-$$) int3
smaller_stock:
        push esi
        mov esi, [esp+8]
        mov esi, [esi+0x190]            ; the unit
        push dword [esi+UNIT_KIND1]
        call stock_of
        push eax
        push dword [esi+UNIT_KIND2]
        call stock_of
        call AT_MOST_ROUTINE            ; the smaller, the first stock pushed above
        pop esi
        ret 4
        times 0x68-($-$$) int3
stock_of:
        mov eax, [esp+4]
        cmp eax, 11
        ja .none
        cmp byte [TROOP_IN_STOCK+eax], 0
        je .none
        push eax
        mov ecx, [REMEMBERED]
        call STOCK_OF_KIND
        jmp short .done
.none:  mov eax, 0x7fffffff
.done:  ret 4
        times 0x90-($-$$) int3
holds_kind:
        mov eax, [esp+4]
        cmp [ecx+UNIT_KIND1], eax
        je .yes
        cmp [ecx+UNIT_KIND2], eax
.yes:   sete al
        movzx eax, al
        ret 4
        times 168-($-$$) db 0xCC
