; AssistAttackPatch: the assist-attack rate of two generals, in place over
; the game's routine at 0x585510. The game's relation tests 0..4 are tried
; in order: 0 or 1 give r x the 仲介 value, else 2 gives r x the 亲密 value,
; else 3 gives 0 at once, else 4 gives r x the 一族 value, else 0 (r the
; test's non-zero answer); then, unless test 3 held, 50 more when the first
; general has skill 49; then the free slot; the rate in eax.
; WriteAuraRules's code called at the slot gets the rate in ebx and the two
; generals in esi and edi, and leaves the rate in ebx.
; Entry: the two generals as stack arguments, which it removes. Keeps ebx,
; esi, edi, ebp.
; Assumes: the game calls 0x585510 with the two generals as callee-removed
; arguments and reads the rate from eax; the relation tests are one game
; routine 0x489520, a member of the first general taking the other and the
; test number (both removed), answering r or 0.
;@ owner WriteTacticsRules
;@ extern 0x489520 0x4890f0
;@ value close 75 1
;@ value mediator 80 1
;@ value kin 113 1
;@ slot aura_slot
;@ assumes stdcall (first general, second general) with the rate in eax; relation tests through 0x489520 (thiscall: other, test number)
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x585510
        push ebx
        push esi
        push edi
        mov esi, [esp+16]
        mov edi, [esp+20]
        xor ebx, ebx
        push 0
        call relation
        jnz .mediator
        push 1
        call relation
        jnz .mediator
        push 2
        call relation
        jnz .close
        push 3
        call relation
        jnz no_assist
        push 4
        call relation
        jz .skill
        jmp short .kin
        times 73-($-$$) nop
close   equ $+2
.close: imul ebx, eax, strict byte 30   ; written by the writer
        jmp short .skill
mediator equ $+2
.mediator:
        imul ebx, eax, strict byte 50   ; written by the writer
.skill: mov ecx, esi
        push 49
        call HAS_SKILL
        test eax, eax
        jz aura_slot
        add ebx, 50
        jmp short aura_slot
        times 111-($-$$) nop
kin     equ $+2
.kin:   imul ebx, eax, strict byte 20   ; written by the writer
        jmp short .skill
relation:                               ; test [esp+4] of the two generals; ZF when it does not hold
        mov eax, [esp+4]
        push eax
        push edi
        mov ecx, esi
        call RELATION_TEST
        test eax, eax
        ret 4
        times 0x90-($-$$) db 0xCC
aura_slot:
        jmp strict near $+5
no_assist:
        mov eax, ebx
        pop edi
        pop esi
        pop ebx
        ret 8
        times 160-($-$$) db 0xCC
