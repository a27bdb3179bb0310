; FacilityLevelFunction, written over the game's routine in place: the
; levels of the works a force may build, from the game's technology test of
; the force with the numbers the technology writer fills: the fortification
; (level 1 with `fortification`, 2 with `fortress`), the crossbow tower, the
; fire seed and the fire ball (level 1 with their first technology, 2 with
; the hellfire ones) and the stone wall. Level 0: the force may not build it.
; Entry: ecx the force record; the address of the five level bytes
; (fortification, crossbow tower, fire seed, fire ball, stone wall) as the
; one stack argument, which it removes. Keeps ebx, esi, edi and ebp.
; Assumes: the game's callers use this member form with the five bytes in
; this order; the technology test is a member of the record taking the
; number as one removed argument and answers 1 or 0.
;@ owner WriteTechParameters
;@ extern 0x4811e0
;@ value fortification 0x1c 1
;@ value crossbow_tower 0x28 1
;@ value fortress 0x34 1
;@ value fire_seed 0x45 1
;@ value fire_ball 0x51 1
;@ value hellfire_seed 0x5d 1
;@ value hellfire_ball 0x6e 1
;@ value stone_wall 0x7f 1
;@ assumes thiscall on the force record with the address of five level bytes as one removed argument; 0x4811e0 answers 1 or 0
%include "tech/params/blocks/tech.inc"
bits 32
org 0x606ac0

%define FORTIFICATION   0
%define CROSSBOW_TOWER  1
%define FIRE_SEED       2
%define FIRE_BALL       3
%define STONE_WALL      4

; Level 1 or 0 of a work by its technology %1 (the operand's label), %2 the
; byte. 12 bytes.
%macro LEVEL_ONE 2
        push strict byte 0              ; written by the technology writer
%1      equ $-1
        mov ecx, esi
        call FORCE_TECH
        mov [byte edi+%2], al
%endmacro

; Level 2 of a work when the force has technology %1. 17 bytes.
%macro LEVEL_TWO 2
        push strict byte 0
%1      equ $-1
        mov ecx, esi
        call FORCE_TECH
        test eax, eax
        jz %%no
        mov byte [byte edi+%2], 2
%%no:
%endmacro

        push esi
        push edi
        mov esi, ecx
        mov edi, [esp+12]
        and dword [edi], 0
        and byte [edi+STONE_WALL], 0
        times 0x1b-($-$$) nop
        LEVEL_ONE fortification, FORTIFICATION
        LEVEL_ONE crossbow_tower, CROSSBOW_TOWER
        LEVEL_TWO fortress, FORTIFICATION
        LEVEL_ONE fire_seed, FIRE_SEED
        LEVEL_ONE fire_ball, FIRE_BALL
        LEVEL_TWO hellfire_seed, FIRE_SEED
        LEVEL_TWO hellfire_ball, FIRE_BALL
        LEVEL_ONE stone_wall, STONE_WALL
        pop edi
        pop esi
        ret 4
        times 144-($-$$) db 0xCC
