; DisabledUnresearched(force, n): 1 when n is in the force's disabled set
; and the force has not researched common technology n (the game's test
; 0x4811e0). The set is tested first: it answers no for no force (0), so
; the game's test is never asked of one.
; Called by this folder's blocks. Entry: stdcall (force, n). Result in eax;
; ecx and edx are not kept.
; Assumes: 0x4811e0 is a member of the force with n as its one
; callee-removed argument (its tail, rewritten at 0x4811ff, ends ret 4).
;@ owner WriteExpandedTechTree
;@ extern 0x4811e0
;@ assumes 0x4811e0 a member of the force with one callee-removed argument
%include "tech/blocks/tech.inc"
bits 32
org 0x914bc0
        push esi
        mov esi, [esp+8]                ; force
        push dword [esp+12]             ; n
        push esi
        call DISABLED_TEST
        test eax, eax
        jz .out
        push dword [esp+12]
        mov ecx, esi
        call RESEARCHED
        neg eax                         ; researched: carry
        sbb eax, eax
        inc eax
.out:   pop esi
        ret 8
        times 40-($-$$) db 0xCC
