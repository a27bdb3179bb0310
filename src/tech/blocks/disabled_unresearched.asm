; DisabledUnresearched(force, n): 1 when the force has not researched common
; technology n (the game's test 0x4811e0) and n is in its disabled set.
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
        mov ecx, esi
        call RESEARCHED
        test eax, eax
        jnz .no
        push dword [esp+12]
        push esi
        call DISABLED_TEST
        pop esi
        ret 8
.no:    xor eax, eax
        pop esi
        ret 8
        times 40-($-$$) db 0xCC
