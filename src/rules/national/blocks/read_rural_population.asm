; ReadRuralPopulation (0x9100a8): slot 9 of a place's amount array, 0 as
; for the city population.
; Entry: ecx the place. Result in eax; ecx and edx are not kept, the rest is.
; Two helpers of the tab's blocks follow.
; `draw` (0x9100b8): eax n; a draw 0 .. n - 1 from the game's random
; routine, 0 without a draw when n is below 1, so a range of 0 never
; reaches the game. Keeps every register but eax.
; `notify` (0x9100d8): the game's change notice with (change, kind, object)
; as three stack arguments, which it removes. Keeps every register but eax.
; Assumes: the random routine takes the range as its one argument and the
; notice routine is a member of its object taking (change, kind, object, 0);
; their argument cleanup is not relied on (the stack is restored from ebp).
;@ owner WritePopulationRules
;@ entry draw
;@ entry notify
;@ extern 0x91003c 0x472150 0x588b50
;@ assumes 0x472150 draws 0 .. argument - 1; 0x588b50 is a member of 0x96a59d8 taking (change, kind, object, 0); neither's argument cleanup is relied on
%include "rules/national/blocks/national.inc"
bits 32
org 0x9100a8
        call PLACE_AMOUNTS
        test eax, eax
        jz .empty
        mov eax, [eax+RURAL_SLOT]
.empty: ret
        times 0x10-($-$$) db 0xCC
draw:
        test eax, eax
        jle .none
        push ecx
        push edx
        push ebp
        mov ebp, esp
        push eax
        call RANDOM_RANGE
        mov esp, ebp
        pop ebp
        pop edx
        pop ecx
        ret
.none:  xor eax, eax
        ret
        times 0x30-($-$$) db 0xCC
notify:
        push ecx
        push edx
        push ebp
        mov ebp, esp
        push 0
        push dword [ebp+24]             ; object
        push dword [ebp+20]             ; kind
        push dword [ebp+16]             ; change
        mov ecx, NOTICE_OBJECT
        call NOTICE
        mov esp, ebp
        pop ebp
        pop edx
        pop ecx
        ret 12
        times 120-($-$$) db 0xCC
