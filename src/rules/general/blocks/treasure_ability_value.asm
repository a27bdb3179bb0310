; Ability values with treasures, two entries.
; Offset 0, reached from the jump at 0x63c275: the game's ability value, 0
; when negative; then by default a jump over the treasure bonus. The writer
; puts 00 into that jump's distance (`skip_bonus`, 0x8ea344) while treasures
; may carry abilities, and the largest bonus of the general's treasures
; (treasure_ability_bonus) is added. Goes on at 0x63c27a with the value in
; eax. Entry: eax the game's ability value, esi the general, ebp the ability
; index. Keeps every register but eax.
; Offset 0x28 (0x8ea360), called from 0x4bfe41 with the game's index less
; 10: the game's value of ability 0..4 (0x48e1c0), 0 for any other index.
; Entry: ecx the general, edx the index. eax, ecx and edx are not kept.
; Assumes: at 0x63c275 eax holds the ability value, esi the general and ebp
; the ability index, and the five replaced bytes need no repeating;
; 0x48e1c0 is a member of the general taking the index, which it removes.
;@ owner WriteTreasureRules
;@ entry ability_of
;@ extern 0x63c27a 0x48e1c0
;@ value skip_bonus 0x0c 1
;@ assumes eax the value, esi the general and ebp the index at 0x63c275; 0x48e1c0 thiscall on the general with the index, callee-removed
%include "rules/general/blocks/treasure.inc"
bits 32
org 0x8ea338
        test eax, eax
        jns .shown
        xor eax, eax
.shown: times 0x0b-($-$$) nop
skip_bonus equ $+1
        jmp short .back                 ; distance 14; 00 adds the bonus
        push ebx
        mov ebx, eax
        call 0x8ea1e0
        add eax, ebx
        pop ebx
        times 0x21-($-$$) nop
.back:  jmp 0x63c27a
        times 0x28-($-$$) db 0xCC
ability_of:
        cmp edx, 4
        ja .none
        push edx
        call ABILITY_OF
        ret
.none:  xor eax, eax
        ret
        times 56-($-$$) db 0xCC
