; The game's routine that gives a treasure to a general or lays it in a
; place, replaced in place: the old holder and place become -1 and the old
; holder is recomputed without it; then a general number 0..1099 makes that
; general the holder (recomputed with it), or else a place number 0..41
; becomes the treasure's place. A treasure given to neither lies nowhere.
; Reached by the game's own calls. Entry: ecx the treasure object (a member
; routine); stack arguments the general number, then the place number,
; both removed. eax, ecx and edx are not kept; the rest is.
; Assumes: the game's routine at 0x484de0 is a member of the treasure
; object taking (general number, place number) and removing both.
;@ owner WriteTreasureRules
;@ extern 0x8ea230
;@ assumes 0x484de0 is thiscall on the treasure object with (general number, place number), both callee-removed
%include "rules/general/blocks/treasure.inc"
bits 32
org 0x484de0
        push esi
        mov esi, ecx
        or eax, -1
        mov [esi+TREASURE_PLACE], eax
        xchg [esi+TREASURE_OWNER], eax  ; eax: the old holder
        cmp eax, GENERAL_COUNT
        jae .given
        push eax
        call 0x8ea230
.given: mov eax, [esp+8]                ; the general number
        cmp eax, GENERAL_COUNT
        jae .place
        mov [esi+TREASURE_OWNER], eax
        push eax
        call 0x8ea230
        jmp short .done
.place: mov eax, [esp+12]               ; the place number
        cmp eax, PLACE_COUNT
        jae .done
        mov [esi+TREASURE_PLACE], eax
.done:  pop esi
        ret 8
        times 64-($-$$) db 0xCC
