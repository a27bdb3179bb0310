; The map colour of a place in the population mode (mode 5): no place
; (index byte 0xff) gives 0xff000000, an index of 87 or more (or one the
; game has no place for) gives 0, any other the colour of the level of the
; place's total population (city plus rural).
; Reached through the mode's entry at 0x63ee3c of the game's table of map
; colour routines.
; Entry: the cell's place index as the one stack argument, which it
; removes. Result in eax; keeps every other register.
; Entry `place_total` (0x910790), shared with the patrol fee: the place's
; city plus rural population; the place as the one stack argument, removed;
; result in eax; ecx and edx are not kept, the rest is.
; Assumes: the map calls its colour routines with the place index byte as
; their one argument, removed, and takes the colour in eax.
;@ owner WritePopulationRules
;@ entry place_total
;@ extern 0x490d00
;@ assumes the map's colour routines take the place index byte as their one callee-removed argument and give the colour in eax
%include "rules/national/blocks/national.inc"
bits 32
org 0x910738
        push ecx
        push edx
        movzx eax, byte [esp+12]
        cmp eax, 0xff
        jne .place
        mov eax, 0xff000000
        jmp short .done
.place: cmp eax, 87
        jae .none
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .none
        push eax
        call place_total
        xor ecx, ecx                    ; its level
.level: cmp eax, [ecx*4+MAP_THRESHOLDS]
        jl .found
        inc ecx
        cmp ecx, 5
        jb .level
.found: mov eax, [ecx*4+MAP_COLOURS]
        jmp short .done
.none:  xor eax, eax
.done:  pop edx
        pop ecx
        ret 4
        times 0x58-($-$$) db 0xCC
place_total:
        push esi
        mov esi, [esp+8]
        mov ecx, esi
        call READ_CITY
        push eax
        mov ecx, esi
        call READ_RURAL
        pop ecx
        add eax, ecx
        pop esi
        ret 4
        times 120-($-$$) db 0xCC
