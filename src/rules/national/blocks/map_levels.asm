; The six population levels of the map and its legend. `threshold`
; (0x9106d0): level (argument, removed) to its threshold. `colour`
; (0x910708): stores the colour of a level at an address (arguments:
; address, level; removed). Levels above 5 count as 5. A place's level is
; the first of the first five thresholds its total is below, 5 from 800000
; on (the map colour routine). Both keep every register but eax and edx.
; Reached from the legend's calls at 0x6369e5, 0x6369fb and 0x636a57 to
; 0x636a84, and from the map colour routine.
; Assumes: the legend calls its threshold routine with the level as its one
; argument and its colour routine with (address, level), both removing them.
;@ owner WritePopulationRules
;@ entry colour
;@ data thresholds 24
;@ data colours 24
;@ assumes the legend's calls at 0x6369e5..0x636a84 pass (level) and (address, level), callee-removed
bits 32
org 0x9106d0
threshold:
        mov eax, [esp+4]
        call level_offset
        mov eax, [eax+thresholds]
        ret 4
level_offset:                           ; eax a level: 4 x the level, at most 20
        cmp eax, 5
        jbe .in
        push 5
        pop eax
.in:    shl eax, 2
        ret
thresholds: dd 50000, 100000, 200000, 500000, 800000, 2000000
        times 0x38-($-$$) db 0xCC
colour: mov eax, [esp+8]                ; the level
        call level_offset
        mov eax, [eax+colours]
        mov edx, [esp+4]                ; the address
        mov [edx], eax
        ret 8
colours: dd 0xFFFFFFE0, 0xFFFFFFA0, 0xFFFFFF60, 0xFFFFF020, 0xFFFFC000, 0xFFE09000
        times 104-($-$$) db 0xCC
