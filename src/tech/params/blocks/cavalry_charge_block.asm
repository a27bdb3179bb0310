; Cavalry charge: the tactic damage of a cavalry unit (troop kind 4) grows
; with the tiles it moved before the tactic: times (r x tiles + 1) with r
; the float at 0x8e821c when its force has the technology (`technology`,
; filled by the technology writer), and times (s x tiles + 1) with s the
; float at 0x8e8220 when the unit has skill effect 216.
; Called by the patch at 0x5b0133 (cavalry_charge_call). Entry: the address
; of the floating damage and the unit as stack arguments, which it removes.
; Keeps ebx, esi, edi and ebp.
; Assumes: the tiles the unit moved before its tactic are the byte at +0xcc of
; the unit (where the hit-and-run state keeps its movement); the unit's
; skill-effect test is routine-table slot 0x58 and its technology test its
; slot 0x60, each thiscall with the number as its one argument, which it
; removes.
;@ owner WriteTechParameters
;@ value technology 0x25 1
;@ assumes the tiles moved are the byte at +0xcc of the unit; the unit's skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument; its technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "tech/params/blocks/tech.inc"
%define UNIT_TILES_MOVED 0xcc
%define CHARGE_RATE     0x8e821c
%define SKILL_RATE      0x8e8220
%define CHARGE_SKILL    216
bits 32
org 0x8ea4e8
        push ebx
        push esi
        push edi
        mov esi, [esp+20]               ; the unit
        mov edi, [esp+16]               ; the damage
        cmp dword [esi+UNIT_KIND], strict byte KIND_HORSE
        jne .done
        movzx ebx, byte [esi+UNIT_TILES_MOVED]
        mov ecx, esi
        mov eax, [esi]
        times 0x24-($-$$) nop
technology equ $+1
        push strict byte -1             ; written by the technology writer
        call [eax+UNIT_TECH_TEST]
        test eax, eax
        jz .skill
        fld dword [CHARGE_RATE]
        call grow
.skill: mov ecx, esi
        mov eax, [esi]
        push CHARGE_SKILL
        call [eax+UNIT_SKILL_TEST]
        test eax, eax
        jz .done
        fld dword [SKILL_RATE]
        call grow
.done:  pop edi
        pop esi
        pop ebx
        ret 8

; The damage times (st0 x tiles + 1); pops st0.
grow:   push ebx
        fimul dword [esp]
        pop eax
        fadd dword [ONE]
        fmul dword [edi]
        fstp dword [edi]
        ret
        times 120-($-$$) db 0xCC
