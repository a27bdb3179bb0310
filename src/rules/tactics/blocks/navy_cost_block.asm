; Movement cost with the navy rule, in place of three game calls, each
; reached by a jump at the call's site with the call's argument (the cell)
; pushed and the unit in ecx; each removes the argument and goes back behind
; its site with the cost in eax. The cost is step_cost (0x912de8).
; +0x00 from 0x5a4598, back to 0x5a459d. +0x20 from 0x56772c, back to
; 0x567731: also raises the cost on water terrain by 3 - v for a unit whose
; value v (+0xF4) is at most 3 and that answers its queries 0x2d and 0x2e,
; held within 0..255 (ClampByteRoutine). +0x88 from 0x5a5ed3, back to
; 0x5a5ed8: 0 when no unit is given.
; Assumes: the replaced calls are members of the unit (ecx) with the cell
; address as one callee-removed argument; the unit's value v is the dword at
; +0xF4; its queries (reached by a tail jump) are its
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteTroopSpecialEffects
;@ entry land_cost
;@ entry any_cost
;@ extern 0x5a459d 0x567731 0x5a5ed8 0x8e8898
;@ assumes ecx the unit and one callee-removed cell argument at 0x5a4598, 0x56772c and 0x5a5ed3; v the dword at +0xF4; the unit's queries 0x2d and 0x2e routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x912e78
        push dword [esp]                ; the cell
        push ecx
        call 0x912de8
        add esp, 4
        jmp 0x5a459d
        times 0x20-($-$$) db 0xCC
land_cost:
        push esi
        mov esi, ecx
        push dword [esp+4]              ; the cell
        push esi
        call 0x912de8
        push eax                        ; the cost
        mov eax, [esp+8]                ; the cell, still on the stack
        mov al, [eax+4]
        and al, 0x1f
        sub al, 6
        cmp al, 2
        ja .done
        mov eax, [esi+0xf4]
        cmp eax, 3
        jg .done
        push 0x2d
        call .query
        test eax, eax
        jz .done
        push 0x2e
        call .query
        test eax, eax
        jz .done
        push 3
        pop eax
        sub eax, [esi+0xf4]
        add eax, [esp]
        call CLAMP_BYTE_ROUTINE
        mov [esp], eax
.done:  pop eax
        pop esi
        add esp, 4
        jmp 0x567731
.query: mov ecx, esi                    ; the unit's query, argument already pushed
        mov edx, [esi]
        jmp [edx+UNIT_SKILL_TEST]
        times 0x88-($-$$) db 0xCC
any_cost:
        jecxz .none
        push dword [esp]                ; the cell
        push ecx
        call 0x912de8
        add esp, 4
        jmp 0x5a5ed8
.none:  add esp, 4
        xor eax, eax
        jmp 0x5a5ed8
        times 176-($-$$) db 0xCC
