; Hit-and-run state of cavalry. +0x00 (ecx the unit): a unit of troop kind 4
; that has the technology numbered at +0x11, whose state (+0xA4) is 0 and
; whose map cell has a non-zero byte 10, takes that byte into +0xA5 and
; +0xCC and state 3. +0x48 (`accepts`, ecx the unit): 1 for a unit of
; troop kind 4 in state 3 or 7, else 0. The technology writer fills +0x11.
; Called by the hit-and-run hooks. Result in eax; keeps ebx, esi, edi, ebp.
; Assumes: the unit's technology test is its
; routine-table slot 0x60 thiscall with one callee-removed argument.
;@ owner WriteTroopSpecialEffects
;@ entry accepts
;@ extern 0x8e8840
;@ value technology 0x11 1
;@ assumes the unit's technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8eac28
        push esi
        mov esi, ecx
        cmp dword [esi+UNIT_KIND], 4
        jne .done
        mov ecx, esi
        mov eax, [esi]
technology equ $+1
        push strict byte 13             ; written by the technology writer
        call [eax+UNIT_TECH_TEST]
        test eax, eax
        jz .done
        cmp byte [esi+UNIT_STATE], 0
        jne .done
        mov ecx, [esi+UNIT_POSITION]
        call MAP_CELL_ROUTINE
        movzx eax, byte [eax+10]
        test eax, eax
        jz .done
        mov [esi+0xa5], al
        mov [esi+0xcc], eax
        mov byte [esi+UNIT_STATE], 3
.done:  pop esi
        ret
        times 0x48-($-$$) db 0xCC
accepts:
        xor eax, eax
        cmp dword [ecx+UNIT_KIND], 4
        jne .no
        mov dl, [ecx+UNIT_STATE]
        cmp dl, 3
        je .yes
        cmp dl, 7
        jne .no
.yes:   inc eax
.no:    ret
        times 104-($-$$) db 0xCC
