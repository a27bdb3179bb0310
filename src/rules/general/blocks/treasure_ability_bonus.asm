; Largest ability bonus of a general's treasures: over the treasures 0..99
; that the general holds, the largest bonus byte of the ability asked for;
; 0 when he holds none. Bonuses do not add up.
; Called by the game's ability computation at 0x48a290 (which adds the
; result to ebx) and by treasure_ability_value. Entry: esi the general,
; ebp the ability index 0..4. Result in eax; every other register is kept.
; Assumes: at 0x48a290 esi is the general and ebp the ability index;
; 0x490b30 and 0x491310 are members of the scenario object taking one
; argument they remove.
;@ owner WriteTreasureRules
;@ extern 0x490b30 0x491310
;@ assumes esi the general and ebp the ability index at 0x48a290; 0x490b30, 0x491310 thiscall on the scenario object, one callee-removed argument
%include "rules/general/blocks/treasure.inc"
bits 32
org 0x8ea1e0
        push ebx
        push edi
        push ecx
        push edx
        push esi
        general_number esi
        mov esi, eax                    ; his number
        xor ebx, ebx                    ; the largest bonus so far
        xor edi, edi                    ; treasure number
.next:  held_treasure edi, esi, .skip
        movzx eax, byte [eax+ebp+TREASURE_BONUS]
        cmp eax, ebx
        jbe .skip
        mov ebx, eax
.skip:  inc edi
        cmp edi, TREASURE_COUNT
        jb .next
        mov eax, ebx
        pop esi
        pop edx
        pop ecx
        pop edi
        pop ebx
        ret
        times 80-($-$$) db 0xCC
