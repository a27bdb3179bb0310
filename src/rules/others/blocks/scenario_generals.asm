; Random scenario generator, fourth piece: the general pass. Each of the
; generals 0..999 whose place is not negative and whose state is at most 7:
; a ruler goes to a random city of his own corps; a general not yet
; appeared to a random city without owner; every other one is drawn anew
; with r = random(100): r below `employed` makes him an officer (loyalty
; `loyalty_base` + random(`loyalty_range`), merit (`merit_base` +
; random(`merit_range`)) x 1000) in a random city with an owner, whose corps
; he joins; r below `employed` + `discovered` a free general, any other r an
; undiscovered one, both with loyalty and merit 0, no corps and a random
; city without owner. Every redrawn general gets 80 in his rank dword.
; A general for whom no city fits stays where he is.
; Entry at offset 0, no arguments. Keeps ebx, esi, edi, ebp.
;@ owner WriteOthersRules
;@ value employed 0x57 2
;@ value discovered 0x5d 2
;@ value merit_range 0x79 1
;@ value merit_base 0x84 1
;@ value loyalty_range 0x90 1
;@ value loyalty_base 0x9b 1
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/scenario.inc"
%define REDRAWN_RANK 80
bits 32
org 0x8ec998
general_pass:
        pushad
        mov esi, GENERALS
        xor ebx, ebx
.each:  cmp dword [esi+GENERAL_PLACE], 0
        jl .next
        mov eax, [esi+GENERAL_STATE]
        cmp eax, STATE_UNFOUND
        ja .next
        test eax, eax
        jz .ruler
        cmp eax, STATE_NOT_YET
        je .not_yet
        push 100
        call GUARDED_DRAW
        mov dword [esi+GENERAL_RANK], REDRAWN_RANK
        times 0x55-($-$$) nop
employed equ $+2
        sub ax, strict word 50
        jb .officer
discovered equ $+2
        sub ax, strict word 30
        mov eax, STATE_FREE
        jb .unemployed
        mov al, STATE_UNFOUND
        jmp short .unemployed
.officer:
        mov dword [esi+GENERAL_STATE], STATE_OFFICER
        times 0x78-($-$$) nop
merit_range equ $+1
        push strict byte 3
        call GUARDED_DRAW
        times 0x82-($-$$) nop
merit_base equ $+2
        add eax, strict byte 2
        imul eax, eax, 1000
        push eax
        times 0x8f-($-$$) nop
loyalty_range equ $+1
        push strict byte 30
        call GUARDED_DRAW
        times 0x99-($-$$) nop
loyalty_base equ $+2
        add eax, strict byte 90
        mov [esi+GENERAL_LOYALTY], ax
        pop eax
        mov [esi+GENERAL_MERIT], ax
        mov ecx, ANY_OWNER
        call RANDOM_CITY
        test eax, eax
        js .next
        imul edx, eax, CITY_SIZE
        mov edx, [edx+CITIES+CITY_OWNER]
        mov [esi+GENERAL_CORPS], edx
        jmp short .move
.unemployed:
        mov [esi+GENERAL_STATE], eax
        and dword [esi+GENERAL_LOYALTY], 0      ; loyalty and merit
        or dword [esi+GENERAL_CORPS], -1
.not_yet:
        mov ecx, NO_OWNER
        jmp short .find
.ruler: mov ecx, [esi+GENERAL_CORPS]
        cmp ecx, MAX_OWNER
        ja .next
.find:  call RANDOM_CITY
.move:  call MOVE_GENERAL
.next:  add esi, GENERAL_SIZE
        inc ebx
        cmp ebx, 1000
        jb .each
        popad
        ret
        times 360-($-$$) db 0xCC
