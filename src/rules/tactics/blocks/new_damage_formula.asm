; NewDamageFormula: the damage routine the five redirected call sites call
; in place of the game's 0x5adc30. With q1..q5 its stack arguments and the
; troops in ebx: core = NewDamageCore(troops, q2, q1 + 10 x q4); result =
; ((q3 + P) x core x 10 / 100) x q5 / 100 (PercentRoutine twice), in eax and
; as a floating value in st0.
; At unit_test (+0x48) a test the falloff and front blocks use: 1 when the
; unit (the one stack argument, removed) is of troop kind 2 (crossbow), else 0.
; Entry: q1..q5 as stack arguments, which it removes; ebx the troops.
; Assumes: the game calls 0x5adc30 with five callee-removed arguments and
; reads the damage from eax or st0; the hook blocks leave the troops in ebx.
;@ owner WriteTacticsRules
;@ entry unit_test
;@ value floor 0x24 1
;@ assumes five callee-removed arguments as the game's 0x5adc30 takes them; ebx the troops from the hook blocks; the result is read from eax or st0
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x911878
        push ebp
        mov ebp, esp
        mov eax, [ebp+8]                ; q1
        mov ecx, [ebp+20]               ; q4
        lea ecx, [ecx+ecx*4]
        lea eax, [eax+ecx*2]
        push eax
        push dword [ebp+12]             ; q2
        push ebx                        ; troops
        call 0x911800
        mov ecx, [ebp+16]               ; q3
        times 0x22-($-$$) nop
floor   equ $+2
        add ecx, strict byte 50         ; P, written by the writer
        imul eax, ecx
        push 10
        call PERCENT_ROUTINE
        push dword [ebp+24]             ; q5
        call PERCENT_ROUTINE
        mov [ebp+8], eax
        fild dword [ebp+8]
        pop ebp
        ret 20
        times 0x48-($-$$) db 0xCC
unit_test:
        mov eax, [esp+4]
        cmp dword [eax+UNIT_KIND], 2
        sete al
        movzx eax, al
        ret 4
        times 112-($-$$) db 0xCC
