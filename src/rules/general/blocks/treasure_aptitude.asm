; Aptitude levels, two entries.
; `plain` (offset 0): aptitude i of the general, the 32-bit value at
; +0xb0 + i x 4. Called at the six sites where the game reads an aptitude
; for growth and training, which see no treasure.
; `with_treasures` (offset 0x10): the same, plus 1 when any treasure the
; general holds has bit i set in its aptitude mask (BitTestRoutine); several
; such treasures still give one level. Called in place of the game's own
; read at 0x488d4d while treasures may carry aptitudes (push eax, push ecx,
; call), so it keeps every register but eax.
; Entry: stack arguments the general, then i, both removed. Result in eax;
; `plain` does not keep ecx and edx.
; Assumes: the six call sites called a routine of these arguments that
; removes them; 0x490b30 and 0x491310 are members of the scenario object
; taking one argument they remove.
;@ owner WriteTreasureRules
;@ entry with_treasures
;@ extern 0x8e8900 0x490b30 0x491310
;@ assumes the six aptitude call sites pass (general, i) on the stack, callee-removed; 0x490b30, 0x491310 thiscall on the scenario object, one callee-removed argument
%include "rules/general/blocks/treasure.inc"
bits 32
org 0x8ea370
plain:
        pop edx                         ; return address
        pop ecx                         ; the general
        pop eax                         ; i
        push edx
        mov eax, [ecx+eax*4+GENERAL_APTITUDE]
        ret
        times 0x10-($-$$) db 0xCC
with_treasures:
        push ebx
        push ecx
        push edx
        push esi
        push edi
        mov esi, [esp+24]               ; the general
        mov ebx, [esp+28]               ; i
        general_number esi
        mov esi, eax                    ; his number
        xor edi, edi                    ; treasure number
.next:  held_treasure edi, esi, .skip
        movzx ecx, byte [eax+TREASURE_APTITUDES]
        push ebx
        call BIT_TEST_ROUTINE
        test eax, eax
        jnz .level                      ; eax = 1
.skip:  inc edi
        cmp edi, TREASURE_COUNT
        jb .next
        xor eax, eax
.level: mov ecx, [esp+24]
        mov edx, [esp+28]
        add eax, [ecx+edx*4+GENERAL_APTITUDE]
        pop edi
        pop esi
        pop edx
        pop ecx
        pop ebx
        ret 8
        times 128-($-$$) db 0xCC
