; Fortress cities: the attack damage of a base (or work) whose city has
; property 5 (要塞) grows by percent % of itself. Runs the store the jump
; replaced first, so the damage is in place whatever the test answers.
; The city-property test answers 0 while the city properties are off.
; Reached from the jump at 0x5b1162 (CkBxFortressCity); goes on at
; 0x5b1167 after the two pops the jump replaced.
; Entry: eax the damage, ebp the attack's frame (damage at +0x5c), esi the
; attacking object, the game's saved esi and edi on top of the stack.
; Leaves eax the damage as stored. Keeps ecx and edx.
; Assumes: esi is the attacking base or work when the game reaches the
; replaced pop edi / pop esi / mov [ebp+0x5c], eax at 0x5b1162.
;@ owner WriteCastleRules
;@ extern 0x8e8828 0x913860 0x5b1167
;@ value percent 0x3c 1
;@ assumes esi the attacking object and ebp the frame with the damage at +0x5c at 0x5b1162
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x9139b0
        mov [ebp+0x5c], eax         ; the replaced store
        push ecx
        push edx
        mov ecx, esi
        push PROPERTY_FORTRESS
        call PROPERTY_OF_PLACE
        test eax, eax
        jz .done
        mov eax, [ebp+0x5c]
        times 0x3b-($-$$) nop
percent equ $+1
        push strict byte 20         ; written by the writer
        call PERCENT_ROUTINE
        add [ebp+0x5c], eax
.done:  mov eax, [ebp+0x5c]
        pop edx
        pop ecx
        pop edi                     ; the replaced pops
        pop esi
        jmp 0x5b1167
        times 88-($-$$) db 0xCC
