; The two cases of the map menu's switches that stand for the population
; mode: without a map (word +0x1a0 of the menu's owner is 0) each goes to
; its switch's own target (0x637308, resp. 0x636fd0); when the map's mode
; word (+0x78) is already 5 to 0x637080 (resp. 0x636e0d); otherwise it
; selects mode 5 and goes on at 0x6370e6 (resp. 0x636e73).
; Reached through the switch entries at 0x637320 (case 0x9107b0) and
; 0x636ffc (case `second`, 0x9107d0).
; Entry: esi the menu's owner. Keeps every register but eax.
; Assumes: esi holds the menu's owner in both switches and the code at
; 0x6370e6 and 0x636e73 takes the mode to select in eax.
;@ owner WritePopulationRules
;@ entry second
;@ extern 0x637308 0x637080 0x6370e6 0x636fd0 0x636e0d 0x636e73
;@ assumes esi the menu's owner (its map at +0x1a0) in both switches; the mode to select in eax at 0x6370e6 and 0x636e73
%include "rules/national/blocks/national.inc"
%define MAP_OF_OWNER 0x1a0
%define MAP_MODE     0x78
bits 32
org 0x9107b0
        mov eax, [esi+MAP_OF_OWNER]
        test eax, eax
        jz 0x637308
        cmp dword [eax+MAP_MODE], 5
        je 0x637080
        push 5
        pop eax                         ; the mode to select
        jmp 0x6370e6
        times 0x20-($-$$) db 0xCC
second: mov eax, [esi+MAP_OF_OWNER]
        test eax, eax
        jz 0x636fd0
        cmp dword [eax+MAP_MODE], 5
        je 0x636e0d
        push 5
        pop eax                         ; the mode to select
        jmp 0x636e73
        times 64-($-$$) db 0xCC
