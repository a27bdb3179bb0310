; The food a pass or port hands on at 0x590717 with independent taxes: the
; result of the scenario object's routine 0x4829d0 goes into the caller's
; frame (word +0x24); when it and the frame word at +0x1b8 are both 0 the
; code leaves to 0x590772; otherwise the place's food income (the income
; object's routine 0x49ea30), halved when the word at +0x1b8 is non-zero
; and raised by half when the caller's object at +0x2c answers the game's
; routine 0x47b3c0 with 2, is handed on in ebp. Reached from the jump at
; 0x590717; goes on at 0x59071c, where the game's own call of 0x4ae300 now
; stands.
; Entry: edi the place. Keeps ebx, esi and edi.
; Assumes: edi holds the place at 0x590717, the caller's frame words lie at
; esp+0x24 and esp+0x1b8 and its object at esp+0x2c there; 0x4829d0 takes
; no argument, 0x47b3c0 is a member of that object without one, and
; 0x49ea30 a member of the income object taking the place, removed.
;@ owner WritePopulationRules
;@ extern 0x4829d0 0x590772 0x49ea30 0x47b3c0 0x59071c
;@ assumes edi the place at 0x590717; the caller's frame words at esp+0x24 and esp+0x1b8 and its object at esp+0x2c; 0x4829d0 on the scenario object without arguments; 0x47b3c0 member without arguments; 0x49ea30 member of 0x780b3cc with the place, callee-removed
%include "rules/national/blocks/national.inc"
%define OBJECT_STATE 0x47b3c0
bits 32
org 0x910a00
        mov ecx, SCENARIO
        call GROWTH_DAY
        mov [esp+0x24], eax
        test eax, eax
        jnz .food
        cmp dword [esp+0x1b8], 0
        je 0x590772
.food:  push edi
        mov ecx, INCOME_OBJECT
        call FOOD_INCOME
        mov ebp, eax
        cmp dword [esp+0x1b8], 0
        je .whole
        sar ebp, 1
.whole: lea ecx, [esp+0x2c]
        call OBJECT_STATE
        cmp eax, 2
        jne .done
        mov eax, ebp
        sar eax, 1
        add ebp, eax                    ; half as much again
.done:  jmp 0x59071c
        times 96-($-$$) db 0xCC
