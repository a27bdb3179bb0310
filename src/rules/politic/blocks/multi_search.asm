; Searching with several generals at once, through the list at 0x8e8400 (a
; count, then the chosen general numbers), which never holds more than
; `list_cap` entries (255 as written: what fits below 0x8e8800).
; +0x00 from 0x60e265: the covered call of 0x60dff0; the dialog's +0x190
; becomes how many searches the corps' points allow (points / the cost of
; command 11, 255 when that cost is 0, and never more than the list holds);
; the count and the first entry are cleared.
; +0x40 from 0x60e465: one general chosen (ebx): count 1, first entry it.
; +0x58 from 0x60de73: every listed general, last first, to the game's list
; at hand (0x654060 on [esp+0x548]); ebx holds the count, pushed before.
; +0x78 from 0x60df10: walks the game's chain of chosen generals (eax the
; first link; next link at +0, number at +8) into the list, in chain order.
; +0x98 from 0x60dc9d: the covered call of 0x4d94c0.
; +0x108 from 0x5757ee: the game's search (virtual slot 0x2c of 0x9771590 on
; a stack word holding the general) for every listed general, last first;
; ebx holds the count, pushed before.
; Assumes: esi the dialog and edi the corps at 0x60e265 (the corps' points
; its 32-bit field +0x2C); 0x654060 and the search slot take one argument
; they remove; the search's stack word is [esp+0x10] at 0x5757ee; the list
; in the work area at 0x8e8400 survives from the dialog to the search run at
; 0x5757ee (the other blocks that use the area as a buffer do not run in
; between).
;@ owner WritePoliticRules
;@ entry one_chosen
;@ entry hand_over
;@ entry from_chain
;@ entry after_dialog
;@ entry run_searches
;@ extern 0x60dff0 0x60e26a 0x60e46b 0x654060 0x60de7f 0x60df18 0x4d94c0 0x60dca2 0x5757fa 0x5d1f30
;@ value list_cap 0xbc 4
;@ assumes esi the dialog, edi the corps at 0x60e265; 0x654060 thiscall one argument; the search is virtual slot 0x2c of 0x9771590 with a pointer to the general at [esp+0x10] of 0x5757ee; the list in the work area at 0x8e8400 survives from the dialog to the search run at 0x5757ee
%include "rules/politic/blocks/politic.inc"
%define SEARCHER 0x9771590
bits 32
org 0x8eba80
open_dialog:
        call 0x60dff0
        pushad
        call allowed
        mov [esi+0x190], eax
        xor eax, eax
        mov [SEARCH_LIST], eax
        mov [SEARCH_LIST+4], eax
        popad
        jmp 0x60e26a
        times 0x40-($-$$) db 0xCC
one_chosen:
        mov dword [SEARCH_LIST], 1
        mov [SEARCH_LIST+4], ebx
        jmp 0x60e46b
        times 0x58-($-$$) db 0xCC
hand_over:
        test ebx, ebx
        jz .done
        push dword [ebx*4+SEARCH_LIST]
        lea ecx, [esp+0x54C]
        call 0x654060
        dec ebx
        jmp short hand_over
.done:  jmp 0x60de7f
        times 0x78-($-$$) db 0xCC
from_chain:
        push ecx
        push ebx
        call walk_chain
        pop ebx
        pop ecx
        mov edx, [SEARCH_LIST+4]
        jmp 0x60df18
        times 0x98-($-$$) db 0xCC
after_dialog:
        call 0x4d94c0
        jmp 0x60dca2
; How many searches the corps in edi can pay for, at most list_cap.
allowed:
        push edi
        call SEARCH_COST
        pop ecx
        mov ecx, eax
        mov eax, [edi+0x2c]
        xor edx, edx
        jecxz .free
        div ecx
        jmp short .cap
.free:  mov eax, 255
list_cap equ $+1
.cap:   mov ecx, strict dword SEARCH_LIST_MAX
        cmp eax, ecx
        jbe .done
        mov eax, ecx
.done:  ret
; The chain from eax into the list, at most list_cap entries.
walk_chain:
        xor ecx, ecx
        mov ebx, [list_cap]
.next:  test eax, eax
        jz .end
        cmp ecx, ebx
        jae .end
        mov edx, [eax+8]
        mov [ecx*4+SEARCH_LIST+4], edx
        inc ecx
        mov eax, [eax]
        jmp short .next
.end:   mov [SEARCH_LIST], ecx
        ret
        times 0x108-($-$$) db 0xCC
run_searches:
        test ebx, ebx
        jz .done
        mov eax, [ebx*4+SEARCH_LIST]
        mov [esp+0x14], eax
        lea ecx, [esp+0x14]
        push ecx
        mov ecx, SEARCHER
        mov edx, [ecx]
        call [edx+0x2c]
        dec ebx
        jmp short run_searches
.done:  jmp 0x5757fa
        times 304-($-$$) db 0xCC
