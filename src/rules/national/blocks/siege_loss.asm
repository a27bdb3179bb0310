; SiegeLoss: a besieged city (the siege test) whose food is 0 or less loses
; L = its city population x (1 + a draw 0 .. B - 1) / 100, halved (down)
; with skill effect 280, B the value slot `ratio` (0 draws nothing and loses
; as 1 does); noticed for the city. Then the game's code that the jump
; replaced.
; Reached from the jump at 0x599b70; goes on at 0x599b75.
; Entry: esi the city's place. Keeps every register but eax.
; Assumes: the game's siege code holds the city's place in esi at 0x599b70;
; 0x486df0 is its member giving its food; the skill-effect test is its
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ extern 0x4b99b0 0x486df0 0x599b75
;@ value ratio 0x2a 1
;@ assumes esi the city's place at 0x599b70; 0x486df0 its member giving its food; the skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
bits 32
org 0x9111c8
        pushad
        push esi
        mov ecx, SIEGE_OBJECT
        call SIEGE_TEST
        test eax, eax
        jz .done
        mov ecx, esi
        call CITY_FOOD
        test eax, eax
        jg .done
        times 0x29-($-$$) nop
ratio   equ $+1
        push strict byte 5              ; written by the writer
        pop eax
        call DRAW
        inc eax
        push eax
        mov ecx, esi
        call READ_CITY
        call PERCENT_ROUTINE
        xchg eax, ebx                   ; L
        push 280
        mov ecx, esi
        mov eax, [esi]
        call [eax+EFFECT_SLOT]
        test eax, eax
        jz .whole
        sar ebx, 1
.whole: neg ebx
        push ebx
        mov ecx, esi
        call ADD_CITY
        push esi
        push 5
        push eax
        call NOTIFY
.done:  popad
        mov eax, [esp+0x10]             ; the code the jump replaced
        inc eax
        jmp 0x599b75
        times 112-($-$$) db 0xCC
