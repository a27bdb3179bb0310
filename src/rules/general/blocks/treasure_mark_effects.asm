; Effect marking through treasures: for each treasure the general holds
; whose combined skill is below 1000, every effect e of that skill with
; base <= e < base + count sets buffer entry (e - base) x stride to 1; the
; other entries stay. Then the marking routine ends at `exit` (0x8ea330).
; Reached from the tails of the two effect-marking routines (0x90a111 with
; stride 1, 0x90a252 with stride 4) while treasures may carry skills; when
; they may not, those tails jump to `exit` straight away.
; Entry (and at `exit`): esi the general, ebp the stride, the routine's four
; saved registers (ebp, ebx, edi, esi from the top) above its return address
; and its arguments buffer, count and base ([esp+20], [esp+24], [esp+28]).
; `exit` restores the four and returns, removing the three arguments. The
; technology writer rewrites `exit` with a jump that expects that same state.
;@ owner WriteTreasureRules
;@ entry exit
;@ extern 0x490b30 0x491310
;@ site exit 7
;@ assumes 0x490b30, 0x491310 thiscall on the scenario object, one callee-removed argument
%include "rules/general/blocks/treasure.inc"
bits 32
org 0x8ea2c0
        general_number esi
        mov ebx, eax                    ; his number
        xor edi, edi                    ; treasure number
.next:  held_treasure edi, ebx, .skip
        movzx edx, word [eax+TREASURE_COMBO]
        cmp edx, COMBO_COUNT
        jae .skip
        imul edx, edx, COMBO_RECORD_SIZE
        push COMBO_EFFECTS
        pop ecx
.effect:
        movzx eax, word [edx+COMBO_RECORDS]
        cmp ax, -1
        je .skip
        sub eax, [esp+28]               ; e - base
        cmp eax, [esp+24]               ; unsigned: below base fails too
        jae .other
        imul eax, ebp
        add eax, [esp+20]
        mov byte [eax], 1
.other: add edx, 2
        loop .effect
.skip:  inc edi
        cmp edi, TREASURE_COUNT
        jb .next
        times 0x70-($-$$) nop
exit:   pop ebp
        pop ebx
        pop edi
        pop esi
        ret 12
        times 120-($-$$) db 0xCC
