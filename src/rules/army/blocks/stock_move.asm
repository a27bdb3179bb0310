; Game code rewritten in place, 39 bytes, where the game moves a unit's
; weapons to or from a place: for each of the unit's two slots whose kind
; is held in stock, the game's routine 0x4962f0 with (kind, kind, amount)
; on its object (move_stock_slot, 0x913158), so both weapons go where the
; game moved one.
; Assumes: at 0x58547f esi is the unit, edi the object for 0x4962f0 and
; ebx the amount eax, ecx and edx are free.
;@ owner WriteArmyRules
;@ assumes 0x58547f: esi the unit, edi the object of 0x4962f0, ebx the amount
%include "rules/army/blocks/army.inc"
bits 32
org 0x58547f
        push ebx
        push dword [esi+UNIT_KIND1]
        mov ecx, edi
        call MOVE_STOCK_SLOT
        push ebx
        push dword [esi+UNIT_KIND2]
        mov ecx, edi
        call MOVE_STOCK_SLOT
        times 39-($-$$) nop
        times 39-($-$$) db 0xCC
