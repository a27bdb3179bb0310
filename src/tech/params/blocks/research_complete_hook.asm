; ResearchCompleteHook, written over the game's code in place: what follows
; a force's completion of a technology. When the number is one of the 20 of
; `refresh_table` (compared as unsigned bytes), the force's units get their
; abilities again (RESEARCH_REFRESH). Then the number is compared with each
; of the twelve unlock operands in turn, and every operand that matches runs
; its unlock: the weapon and facility unlocks call the game's unlock routine
; of the force with their pair of kinds, the wall strength has the force's
; places take their new durability (WallDurability, the routine in the
; durability slot). Two operands may hold one number (the fortification
; and the crossbow tower both need technology 25 as the window opens): each
; match runs, none ends the comparisons.
; The unlock routine is the game's and its address is not known to the
; program: its slot holds 0, and no unlock call is made while it does.
; The technology writer fills the operands and the table.
; Goes on at 0x4bc245, behind the block, with every register as it came.
; Assumes: at 0x4bc0c5 esi holds the force's record and edi the number of
; the technology just completed; the refresh is a member of the record
; without arguments; the unlock routine would take the force record and the
; pair of kinds as stack arguments and remove them.
;@ owner WriteTechParameters
;@ extern 0x4bacd0 0x4bc245
;@ value weapon_beast 0x19 1
;@ value weapon_catapult 0x2a 1
;@ value weapon_ship 0x3b 1
;@ value crossbow_tower 0x4c 1
;@ value fortification 0x5d 1
;@ value fortress 0x6e 1
;@ value stone_wall 0x7f 1
;@ value fire_seed 0x90 1
;@ value fire_ball 0xa1 1
;@ value hellfire_seed 0xb2 1
;@ value hellfire_ball 0xc3 1
;@ value wall_strength 0xd4 1
;@ data routines 8
;@ data refresh_table 20
;@ assumes esi the force record and edi the completed technology at 0x4bc0c5; 0x4bacd0 a member of the record; the unlock routine (not known, its slot empty) would take the record and the pair as removed stack arguments
%include "tech/params/blocks/tech.inc"
bits 32
org 0x4bc0c5

; One unlock: when the number in bl is the operand (%1), the unlock
; routine with the pair. 17 bytes, the operand at +2.
%macro UNLOCK 4
%1      equ $+2
        cmp bl, strict byte %2
        jne %%next
        push strict byte %4
        push strict byte %3
        call unlock
        nop
        nop
        nop
%%next:
%endmacro

        pushad
        mov ebx, edi
        call refresh
        times 0x17-($-$$) nop
; The pairs of the weapons are not known either: FF leaves them out.
        UNLOCK weapon_beast, 28, -1, -1         ; TechWPMS
        UNLOCK weapon_catapult, 22, -1, -1      ; TechWPTS
        UNLOCK weapon_ship, 22, -1, -1          ; TechSPDJ
        UNLOCK crossbow_tower, 25, 6, 7         ; TechJLou
        UNLOCK fortification, 25, 3, 4          ; TechZhai
        UNLOCK fortress, 26, 4, 5               ; TechCSai
        UNLOCK stone_wall, 21, 8, 9             ; TechShiQ
        UNLOCK fire_seed, 30, 16, 17            ; TechHuoZ1
        UNLOCK fire_ball, 30, 18, 19            ; TechHuoQ1
        UNLOCK hellfire_seed, 31, 17, 22        ; TechHuoZ2
        UNLOCK hellfire_ball, 31, 19, 21        ; TechHuoQ2
wall_strength equ $+2
        cmp bl, strict byte 26          ; TechWallStrength
        jne .done
        call durability
.done:  popad
        jmp 0x4bc245

; RESEARCH_REFRESH of the force (esi) when bl is in the table.
refresh:
        mov edi, refresh_table
        mov ecx, 20
        mov al, bl
        repne scasb
        jne .out
        mov ecx, esi
        call RESEARCH_REFRESH
.out:   ret

; The unlock routine of the force (esi) with the pair on the stack.
unlock:
        mov eax, [esp+4]
        cmp al, 0xFF
        je .out
        mov eax, [unlock_routine]
        test eax, eax
        jz .out
        push dword [esp+8]
        push dword [esp+8]
        push esi
        call eax
.out:   ret 8

; The durability routine with the force (esi).
durability:
        mov eax, [durability_routine]
        test eax, eax
        jz .out
        push esi
        call eax
.out:   ret

        times 0x163-($-$$) db 0xCC
routines:
unlock_routine:     dd 0            ; the game's unlock routine, not known: none
durability_routine: dd WALL_DURABILITY
refresh_table:                      ; written by the technology writer
        db 3, 3, 3, 7, 7, 7, 11, 11, 11, 15, 15, 13, 15, 0xFF, 0xFF, 20, 0xFF, 0xFF, 0xFF, 32
        times 384-($-$$) db 0xCC
