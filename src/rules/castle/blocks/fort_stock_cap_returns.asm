; The two return paths of the game's cap routine of a pass's or port's
; stock, in place over its tail: the cap of the weapon kind's class, with
; technology (0x8e8340, the technology writer's) at +0x00, without
; (FortStockCaps) at base_caps. The game's code before 0x48d8dd tests the
; technology (its number is the byte at 0x48d8d1) and goes to one of them.
; Entry: ecx the weapon kind 0..11, the routine's saved esi on top of the
; stack. Answers the cap in eax and returns as the routine does.
; Assumes: the game's test before 0x48d8dd leaves the kind in ecx, falls
; through to +0x00 with the technology and jumps to base_caps without it,
; and the routine ends with pop esi / ret 4.
;@ owner WriteCastleRules
;@ entry base_caps
;@ assumes the kind in ecx at 0x48d8dd and at base_caps; the routine's frame ends with pop esi / ret 4
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x48d8dd
        movzx eax, byte [ecx+STOCK_CAP_CLASS]
        mov eax, [eax*4+FORT_TECH_CAPS]
        pop esi
        ret 4
base_caps:
        movzx eax, byte [ecx+STOCK_CAP_CLASS]
        mov eax, [eax*4+FORT_STOCK_CAPS]
        pop esi
        ret 4
        times 50-($-$$) db 0xCC
