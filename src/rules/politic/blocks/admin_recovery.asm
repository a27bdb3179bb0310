; Action-point recovery of a corps each turn, in place of the game's routine:
; r = A x R / 100 + B (A the leader's attribute `leader_attr`, R
; `leader_rate`, B `base`); n = the corps' cities, held to 1 .. its
; direct-control limit; r + (n - 6) above 6 cities, r + city_bonus[min(n, 6)
; - 1]; with a live advisor whose attribute `advisor_attr` exceeds T
; (`advisor_threshold`), r + r x ((A - T) x `advisor_rate` / 100) / 100.
; The game's recovery slot gets r and the corps keeps `kept` percent of its
; points; the closing jump goes on at 0x5987e9 (the AI writer may point it
; at its block right behind).
; Entry: the game's own, at 0x5986fc. eax, ecx and edx are not kept.
; Assumes: esi holds the corps, edi its leader and ebx its advisor (0 for
; none); a general's five attributes are the bytes at +0x70; the corps'
; city count is its virtual slot 0x4c (no arguments); the game takes the
; recovery value from its stack slot [esp+0x14], which the AI writer's ruler-strength block raises too.
;@ owner WritePoliticRules
;@ extern 0x5987e9 0x47a630
;@ value leader_attr 0x05 1
;@ value leader_rate 0x0f 1
;@ value base 0x17 1
;@ value advisor_attr 0x69 1
;@ value advisor_threshold 0x74 1
;@ value advisor_rate 0x78 1
;@ value kept 0x90 1
;@ site closing 2
;@ data city_bonus 6
;@ assumes esi the corps, edi the leader, ebx the advisor at 0x5986fc; attributes at +0x70 of a general; city count at virtual slot 0x4c; the recovery value goes to [esp+0x14]
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x5986fc
        xor eax, eax
        xor ecx, ecx
leader_attr equ $+1
        mov al, strict byte 4
        movzx eax, byte [edi+eax+0x70]
        times 0x0E-($-$$) nop
leader_rate equ $+1
        mov cl, strict byte 20
        push ecx
        call PERCENT_ROUTINE
base    equ $+1
        mov cl, strict byte 10
        add eax, ecx
        push eax                    ; r
        push 1
        mov ecx, esi
        call DIRECT_CITY_LIMIT
        push eax
        mov ecx, esi
        mov eax, [ecx]
        call [eax+0x4c]
        call CLAMP_ROUTINE          ; n
        cmp eax, 6
        jle short .few
        lea ecx, [eax-6]
        add [esp], ecx
        mov eax, 6
.few:   movzx ecx, byte [eax+city_bonus-1]
        add [esp], ecx
        pop eax
        mov [esp+0x14], eax         ; the recovery value so far
        mov ecx, ebx
        jecxz .no_advisor
        call IS_VALID
        test eax, eax
        jz short .no_advisor
        xor eax, eax
        xor ecx, ecx
        times 0x68-($-$$) nop
advisor_attr equ $+1
        mov al, strict byte 2
        movzx eax, byte [ebx+eax+0x70]
        times 0x72-($-$$) nop
advisor_threshold equ $+2
        sub eax, strict byte 60
        jle short .no_advisor
advisor_rate equ $+1
        mov cl, strict byte 50
        push ecx
        call PERCENT_ROUTINE        ; (A - T) x rate / 100
        push dword [esp+0x14]
        call PERCENT_ROUTINE        ; of r
        add [esp+0x14], eax
.no_advisor:
        mov eax, [esi+0x2c]
kept    equ $+1
        push strict byte 100
        call PERCENT_ROUTINE
        mov [esi+0x2c], eax
closing:
        jmp short 0x5987e9
        times 0x9C-($-$$) db 0xCC
city_bonus:
        db 20, 25, 28, 30, 32, 34
        times 164-($-$$) db 0xCC
