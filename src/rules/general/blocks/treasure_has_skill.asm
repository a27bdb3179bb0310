; The has-skill test through treasures: for each treasure the general holds,
; the effect is searched in the combined skill the treasure carries
; (0x90a060); found, the test answers 1 at once; otherwise the game's own
; test of the general goes on at 0x489100.
; Reached from the free jump slot at 0x4890fb of the has-skill test while
; treasures may carry skills. Entry: ecx the general, eax the effect number,
; the test's return address and argument on the stack. Keeps ebx, esi, edi
; and ebp; goes on with ecx and eax as it found them.
;@ owner WriteTreasureRules
;@ extern 0x90a060 0x489100 0x490b30 0x491310
;@ assumes 0x490b30, 0x491310 thiscall on the scenario object, one callee-removed argument
%include "rules/general/blocks/treasure.inc"
bits 32
org 0x8ea258
        push esi
        push edi
        push ebx
        push ebp
        mov esi, ecx                    ; the general
        mov ebx, eax                    ; the effect number
        general_number esi
        mov edi, eax                    ; his number
        xor ebp, ebp                    ; treasure number
.next:  held_treasure ebp, edi, .skip
        movzx ecx, word [eax+TREASURE_COMBO]
        push ebx
        push ecx
        xor eax, eax
        call EFFECT_COUNT
        test eax, eax
        jnz .found
.skip:  inc ebp
        cmp ebp, TREASURE_COUNT
        jb .next
        mov ecx, esi
        mov eax, ebx
        pop ebp
        pop ebx
        pop edi
        pop esi
        jmp HAS_SKILL_LOOKUP
.found: pop ebp
        pop ebx
        pop edi
        pop esi
        ret 4
        times 104-($-$$) db 0xCC
