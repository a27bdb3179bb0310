; TechDamageFactorBlock: the technology factor of a hit. Six technology
; numbers A (+0) and B (+6), six float bonuses A (+12) and B (+36), one per
; troop class 1..6; the technology writer fills them. The routine at +64:
; c = TroopKindRoutine(the unit's troop kind) - 1; for c >= 0 the floating
; damage is multiplied by 1 + (bonus A[c] when the unit has technology A[c])
; + (bonus B[c] when it has technology B[c]); classes 0 and -1 change nothing.
; Called by the technology call patches at 0x5b0128 and 0x5b09e2.
; Entry: the address of the floating damage and the unit as stack arguments,
; which it removes. Keeps ebx, esi, edi, ebp.
; Assumes: the unit's technology test is its
; routine-table slot 0x60 thiscall with one callee-removed argument.
;@ owner WriteTacticsRules
;@ entry routine
;@ extern 0x8e8800
;@ data factors 64
;@ value technology_a0 0 1
;@ value technology_a1 1 1
;@ value technology_a2 2 1
;@ value technology_a3 3 1
;@ value technology_a4 4 1
;@ value technology_a5 5 1
;@ value technology_b0 6 1
;@ value technology_b1 7 1
;@ value technology_b2 8 1
;@ value technology_b3 9 1
;@ value technology_b4 10 1
;@ value technology_b5 11 1
;@ value bonus_a0 12 4
;@ value bonus_a1 16 4
;@ value bonus_a2 20 4
;@ value bonus_a3 24 4
;@ value bonus_a4 28 4
;@ value bonus_a5 32 4
;@ value bonus_b0 36 4
;@ value bonus_b1 40 4
;@ value bonus_b2 44 4
;@ value bonus_b3 48 4
;@ value bonus_b4 52 4
;@ value bonus_b5 56 4
;@ assumes the unit's technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ec368
technology_a0 equ factors+0
technology_a1 equ factors+1
technology_a2 equ factors+2
technology_a3 equ factors+3
technology_a4 equ factors+4
technology_a5 equ factors+5
technology_b0 equ factors+6
technology_b1 equ factors+7
technology_b2 equ factors+8
technology_b3 equ factors+9
technology_b4 equ factors+10
technology_b5 equ factors+11
bonus_a0 equ factors+12
bonus_a1 equ factors+16
bonus_a2 equ factors+20
bonus_a3 equ factors+24
bonus_a4 equ factors+28
bonus_a5 equ factors+32
bonus_b0 equ factors+36
bonus_b1 equ factors+40
bonus_b2 equ factors+44
bonus_b3 equ factors+48
bonus_b4 equ factors+52
bonus_b5 equ factors+56
factors:
        db 0x00, 0x04, 0x08, 0x0C, 0xFF, 0xFF
        db 0x03, 0x07, 0x0B, 0x0F, 0xFF, 0xFF
        times 6 dd 0.1
        times 6 dd 0.05
        times 64-($-$$) db 0xCC
routine:
        push ebx
        push esi
        push edi
        mov esi, [esp+20]               ; unit
        push dword [esi+UNIT_KIND]
        call TROOP_KIND_ROUTINE
        lea ebx, [eax-1]                ; c
        test ebx, ebx
        jl .done
        movzx eax, byte [ebx+0x8ec368]
        push eax
        mov ecx, esi
        mov eax, [esi]
        call [eax+UNIT_TECH_TEST]
        mov edi, eax                    ; has A
        movzx eax, byte [ebx+0x8ec36e]
        push eax
        mov ecx, esi
        mov eax, [esi]
        call [eax+UNIT_TECH_TEST]
        fld1
        test edi, edi
        jz .no_a
        fadd dword [ebx*4+0x8ec374]
.no_a:  test eax, eax
        jz .no_b
        fadd dword [ebx*4+0x8ec38c]
.no_b:  mov eax, [esp+16]               ; the damage
        fmul dword [eax]
        fstp dword [eax]
.done:  pop edi
        pop esi
        pop ebx
        ret 8
        times 168-($-$$) db 0xCC
