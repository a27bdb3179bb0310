; TroopCounterBlock: the troop-versus-troop factor of a hit. The troop kinds
; of the acting and the target unit (0..10) give a row and a column through
; TroopCounterMap (0x8e80b8; 0xFF: no factor); f = TroopCounterTable
; (0x8e80c4)[row][column]. The target's skill 256 (when f >= 1) or the
; actor's (when f < 1) leaves the damage as it is; else the floating damage
; is multiplied by f. The jump byte at +31 (0x54) skips it all for a normal
; attack; 0x00 lets normal attacks have it too.
; Reached from the hook at 0x5b0123; goes on at 0x5b0128 (the technology
; call patch). Keeps every register.
; Assumes: at 0x5b0123 esi is the acting unit, edi the target unit, ebx
; negative for a normal attack and the floating damage the dword at esp+0x14;
; the unit's skill test is its
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteTacticsRules
;@ extern 0x5b0128
;@ value scope 31 1
;@ assumes esi the actor, edi the target, ebx negative for a normal attack and [esp+0x14] the floating damage at 0x5b0123; the unit's skill test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ea3f0
        push eax
        push ecx
        push edx
        mov eax, [esi+UNIT_KIND]
        mov ecx, [edi+UNIT_KIND]
        cmp eax, 10
        ja .done
        cmp ecx, 10
        ja .done
        times 28-($-$$) nop
        test ebx, ebx
scope   equ $+1
        js short .done                  ; written by the writer (0x54 or 0x00)
        movzx eax, byte [eax+0x8e80b8]
        cmp al, 0xFF
        je .done
        movzx ecx, byte [ecx+0x8e80b8]
        cmp cl, 0xFF
        je .done
        imul eax, eax, 36
        lea eax, [eax+ecx*4+0x8e80c4]
        push eax
        fld dword [eax]
        fld1
        fcomip st0, st1
        fstp st0
        mov ecx, edi                    ; f >= 1: the target's skill
        jbe .test
        mov ecx, esi                    ; f < 1: the actor's
.test:  mov edx, [ecx]
        push 256
        call [edx+UNIT_SKILL_TEST]
        pop ecx
        test eax, eax
        jnz .done
        fld dword [esp+0x20]
        fmul dword [ecx]
        fstp dword [esp+0x20]
        times 116-($-$$) nop
.done:  pop edx
        pop ecx
        pop eax
        jmp 0x5b0128
        times 128-($-$$) db 0xCC
