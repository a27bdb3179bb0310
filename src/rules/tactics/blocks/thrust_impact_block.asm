; Thrust impact status: when the value the site compares is 2 and the acting
; unit is a spear unit (troop kind 1), the target gets the status (byte at
; +0x56) with the chance at +0x70, or +0x71 on a critical hit.
; Reached from the jump at 0x59449f; replays the two game instructions the
; jump covers (mov edi, [esi+0x5c]; mov ebx, [esp+0x1c]) and goes back to
; 0x5944a6. Keeps every register but those two.
; Assumes: at 0x59449f eax is the value the game compares, esi the acting
; unit, ebp the target unit and the dword at esp+0x20 the critical flag; the
; game's status routine 0x4965a0 is a member of the target taking the status
; (removed); 0x4721d0's argument cleanup does not matter (esp is restored).
;@ owner WriteTroopSpecialEffects
;@ extern 0x4721d0 0x4965a0 0x5944a6
;@ value status 0x56 1
;@ data chances 2
;@ value chance 0x70 1
;@ value critical_chance 0x71 1
;@ assumes eax the compared value, esi the actor, ebp the target and [esp+0x20] the critical flag at 0x59449f
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8eada0
        cmp eax, 2
        jne .back
        cmp dword [esi+UNIT_KIND], 1
        jne .back
        push eax
        push ecx
        push edx
        push ebx
        mov ebx, esp
        movzx eax, byte [chances]
        cmp dword [esp+0x30], 0
        je .draw
        movzx eax, byte [chances+1]
.draw:  push eax
        call PERCENT_TEST
        mov esp, ebx
        test eax, eax
        jz .restore
        mov ecx, ebp
        times 0x55-($-$$) nop
status  equ $+1
        push strict byte 1              ; written by the writer
        call STATUS_ROUTINE
.restore:
        pop ebx
        pop edx
        pop ecx
        pop eax
.back:  mov edi, [esi+0x5c]
        mov ebx, [esp+0x1c]
        jmp 0x5944a6
        times 0x70-($-$$) db 0xCC
chance  equ $
critical_chance equ $+1
chances:
        db 0x64, 0x64                   ; written by the writer
        times 120-($-$$) db 0xCC
