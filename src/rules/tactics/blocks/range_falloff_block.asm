; RangeFalloffBlock(position, unit): the falloff percentage of a hit over
; distance. d = hex distance from the position to the unit, less 1 when the
; unit passes the test at 0x9118c0; f = 100 for a unit with skill 299, else
; 100 - R + step x (the unit's technology test for the technology number);
; e = 100, then d - 1 times e := e x f / 100 (none for d <= 1).
; Called by the new-damage hook blocks. Entry: position and unit as stack
; arguments, which it removes. Result in eax; ecx and edx are not kept.
; The technology writer fills the technology number and the step.
; Assumes: the unit's skill test is its
; routine-table slot 0x58 thiscall with one callee-removed argument; its
; technology test its slot 0x60 likewise.
;@ owner WriteTacticsRules
;@ extern 0x8e8970 0x8e8828
;@ value reduce 0x3e 1
;@ value technology 0x44 1
;@ value step 0x4a 1
;@ assumes the unit's skill test routine-table slot 0x58 thiscall with one callee-removed argument; its technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x911928
        push ebx
        push esi
        push edi
        mov esi, [esp+20]               ; unit
        push dword [esi+UNIT_POSITION]
        push dword [esp+20]             ; position
        call HEX_DISTANCE_ROUTINE
        mov ebx, eax
        push esi
        call 0x9118c0
        sub ebx, eax                    ; d
        mov edi, 100                    ; f
        mov ecx, esi
        mov eax, [esi]
        push 299
        call [eax+UNIT_SKILL_TEST]
        test eax, eax
        jnz .factor_known
        times 0x3c-($-$$) nop
reduce  equ $+2
        sub edi, strict byte 20         ; R, written by the writer
        mov ecx, esi
        mov eax, [esi]
technology equ $+1
        push strict byte 11             ; written by the technology writer
        call [eax+UNIT_TECH_TEST]
step    equ $+2
        imul eax, eax, strict byte 10   ; written by the technology writer
        add edi, eax
.factor_known:
        mov eax, 100
.next:  dec ebx
        jle .done
        push edi
        call PERCENT_ROUTINE
        jmp short .next
.done:  pop edi
        pop esi
        pop ebx
        ret 8
        times 104-($-$$) db 0xCC
