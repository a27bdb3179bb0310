; Extra aura 6, called from the free slot at 0x911e05 (the army writer's
; per-turn step of a unit): gives the unit the value of the best slot-6
; source around it through the morale routine (or, written over it, the
; command-power add routine 0x911b70), then shows the change made with the
; game's number display, kind 2 (morale; 7 command power). No change, no
; display. Keeps every register.
; Assumes: at 0x911e05 esi holds the unit; the morale routine and 0x911b70
; are members of the unit taking the delta, which they remove, and give the
; change made; the number display 0x588bb0 is a member of 0x96a59d8 taking
; (change, kind, unit), which it removes.
;@ owner WriteAuraRules
;@ extern 0x4964f0 0x588bb0
;@ site morale_call 5
;@ value kind 0x2f 1
;@ assumes esi the unit at 0x911e05; 0x4964f0 thiscall on the unit (delta) giving the change; 0x588bb0 thiscall on 0x96a59d8 (change, kind, unit)
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x912770
        pushad
        push esi
        push 6
        call AURA_SEARCH
        test eax, eax
        jz .out
        xchg eax, ebx                   ; the source
        push dword [esi+UNIT_TROOP]
        call TROOP_KIND_ROUTINE
        push eax
        push ebx
        push 6
        call AURA_VALUE
        push esi                        ; unit, for the display
        push eax
        mov ecx, esi
morale_call:
        call MORALE_ROUTINE             ; rewritten by the writer
        xchg eax, ecx
        jecxz .drop
kind    equ $+1
        push strict byte 2              ; written by the writer
        push ecx
        mov ecx, DISPLAY_OBJECT
        call NUMBER_DISPLAY
        popad
        ret
.drop:  pop ecx
.out:   popad
        ret
        times 64-($-$$) db 0xCC
