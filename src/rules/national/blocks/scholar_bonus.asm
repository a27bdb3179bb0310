; ScholarBonus (0x913918): the technique points of a place whose city has
; city property 2 (学術) grow by the academic percentage (value slot
; `percent`); then the game's point routine is called as TechniquePointPass
; would have, and the pass goes on behind its call (0x910fb2).
; Reached from the jump at 0x910fad, which the writer puts there only while
; the city-property test of the common functions is in the game.
; Entry: esi the place, ecx the point routine's object, its arguments
; (force, points, force) on the stack.
;@ owner WritePopulationRules
;@ extern 0x913860 0x4b6580
;@ value percent 0x10 1
%include "rules/national/blocks/national.inc"
bits 32
org 0x913918
        push ecx
        push 2
        mov ecx, esi
        call OWNER_PROPERTY
        test eax, eax
        pop ecx
        jz .call
percent equ $+1
        push strict byte 50             ; written by the writer
        mov eax, [esp+8]                ; the points
        call PERCENT_ROUTINE
        add [esp+4], eax
.call:  call ADD_POINTS
        jmp 0x910fb2
        times 40-($-$$) db 0xCC
