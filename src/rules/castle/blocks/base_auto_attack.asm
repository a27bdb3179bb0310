; Automatic attack of bases: a city attacks with range 3 and a pass or port
; with range 2, one more when its force has the technology whose number is
; the operand at +0x0a (written later by the technology writer); the second
; value of the attack is 2 for a city and 1 for a pass or port. The game
; sets the attack up at 0x585767. Any other kind of object runs the two
; instructions the jump replaced (sub eax, 6 / je 0x585763) and goes on
; at 0x585751.
; Reached from the jump at 0x58574c (CkBxAutoAttack).
; Entry: eax the kind of the object (0 to 2 a base, as its word at +8),
; esi the object. Leaves the range in ecx, the second value in edx and the
; kind in eax. Keeps ebx, esi, edi and ebp.
; Assumes: esi holds the object at 0x58574c, and the attack set-up at
; 0x585767 takes its range in ecx and its second value in edx; the
; technology test (the number) is the object's
; routine-table slot 0x60 thiscall with one callee-removed argument.
;@ owner WriteCastleRules
;@ extern 0x585767 0x585763 0x585751
;@ value tech_number 0x0a 1
;@ assumes esi the object and eax its kind at 0x58574c; 0x585767 takes the range in ecx and the second value in edx; the technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x8ebf28
        cmp eax, 2
        ja .other
        mov ecx, esi
        mov eax, [ecx]
tech_number equ $+1
        push strict byte 10         ; written by the technology writer
        call [eax+HAS_TECH_SLOT]
        test eax, eax
        setnz cl
        movzx ecx, cl
        mov edx, 1
        add ecx, 2
        cmp dword [esi+PLACE_KIND], 0
        jne .go
        inc ecx                     ; a city: range 3, second value 2
        inc edx
.go:    mov eax, [esi+PLACE_KIND]
        jmp 0x585767
.other: sub eax, 6
        je 0x585763
        jmp 0x585751
        times 64-($-$$) db 0xCC
