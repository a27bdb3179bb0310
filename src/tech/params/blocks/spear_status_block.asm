; Spear status: a unit that uses a tactic marked in `tactic_flags` (the
; cavalry's charges, tactics 9, 10 and 11) on a spear unit (troop kind 1)
; whose force has the technology (`technology`) gets, when the game's chance
; test passes with `chance` percent, the status `status` for `turns` turns.
; The technology writer fills the four operands.
; Reached by the call at 0x5864ba (8B CC E8 ..), which passes the game
; routine's frame in ecx; returns to it. Keeps every register.
; Assumes: in that frame the dword at +0x10 is the tactic's number, +0x14
; the attacking unit and +0x18 the unit attacked; the seven bytes the call
; replaces hold nothing the game needs afterwards; a unit's status and its
; turns are the dwords at +0x24 and +0x28 of its record (the data editor's
; layout); its technology test is its
; routine-table slot 0x60 thiscall with one callee-removed argument.
;@ owner WriteTechParameters
;@ extern 0x4721d0
;@ value technology 0x25 1
;@ value chance 0x2e 1
;@ value turns 0x3e 1
;@ value status 0x40 1
;@ data tactic_flags 32
;@ assumes ecx the game routine's frame at 0x5864ba with the tactic at +0x10, the attacker at +0x14 and the unit attacked at +0x18; the seven bytes replaced are not needed; status and turns at +0x24 and +0x28 of the unit; the technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "tech/params/blocks/tech.inc"
%define FRAME_TACTIC    0x10
%define FRAME_ATTACKER  0x14
%define FRAME_TARGET    0x18
bits 32
org 0x8eb5b8
        pushad
        mov ebp, ecx
        mov eax, [ebp+FRAME_TACTIC]
        cmp eax, 31
        ja .done
        cmp byte [eax+tactic_flags], 0
        je .done
        mov esi, [ebp+FRAME_TARGET]
        cmp dword [esi+UNIT_KIND], strict byte KIND_SPEAR
        jne .done
        mov ecx, esi
        mov edx, [esi]
technology equ $+1
        push strict byte -1             ; written by the technology writer
        call [edx+UNIT_TECH_TEST]
        test eax, eax
        jz .done
chance  equ $+1
        push strict byte 50
        call CHANCE
        test eax, eax
        jz .done
        mov ecx, [ebp+FRAME_ATTACKER]
        test ecx, ecx
turns   equ $+1
        push strict byte 3
status  equ $+1
        push strict byte 6
        jz .drop
        pop dword [ecx+UNIT_STATUS]
        pop dword [ecx+UNIT_STATUS_TURNS]
        jmp short .done
.drop:  add esp, 8
.done:  popad
        ret
        times 0x50-($-$$) int3
tactic_flags:
        times 9 db 0
        db 1, 1, 1
        times 20 db 0
        times 120-($-$$) db 0xCC
