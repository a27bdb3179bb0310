; FireReduceRoutines: two reductions of fire damage, members of a unit.
; +0 (troops): for a fire-setting unit with t soldiers (16 bits at +0x18),
;    fewer than T: damage x t / T; otherwise, and always for T = 0, the
;    damage stays (at t = T the two agree).
; `attribute`: for a unit hit whose force has technology 11:
;    damage x max(0, 12000 - a x p) / 12000, a the unit's attribute byte at
;    the offset `attribute_offset` (0xC4 the first of the five), p percent.
; Called by fire_reduce_hook1 and fire_reduce_hook2.
; Entry: ecx the unit; the damage as the one stack argument, which they
; remove. Result in eax; ecx and edx are not kept, the rest is.
; Assumes: the unit answers the technology query, as the game's own unit
; code asks it, through its
; routine-table slot 0x60 thiscall with one callee-removed argument.
;@ owner WriteStratagemRules
;@ assumes the unit's technology query routine-table slot 0x60 thiscall with one callee-removed argument
;@ entry attribute
;@ value threshold 3 4
;@ value attribute_offset 0x35 4
;@ value percent 0x3b 1
%include "rules/stratagem/blocks/stratagem.inc"
bits 32
org 0x8ea0b0
        push ebx
        push esi
threshold equ $+1
        mov esi, strict dword 500   ; T, written by the writer
        mov eax, [esp+12]           ; damage
        movzx ebx, word [ecx+0x18]  ; t
        cmp ebx, esi
        jae .troops_done
        imul eax, ebx
        cdq
        idiv esi
.troops_done:
        pop esi
        pop ebx
        ret 4
        times 0x20-($-$$) db 0xCC

attribute:
        push ebx
        push esi
        mov esi, ecx
        mov eax, [ecx]
        push 11
        call [eax+UNIT_TECH_QUERY]
        xchg eax, ecx               ; the answer
        mov eax, [esp+12]           ; damage
        jecxz .attribute_done
attribute_offset equ $+3
        movzx ebx, byte [dword esi+0xC4]
percent equ $+2
        imul ebx, ebx, strict byte 50
        mov ecx, 12000
        neg ebx
        add ebx, ecx                ; 12000 - a x p
        jge .factor
        xor ebx, ebx
.factor:
        imul eax, ebx
        cdq
        idiv ecx
.attribute_done:
        pop esi
        pop ebx
        ret 4
        times 88-($-$$) db 0xCC
