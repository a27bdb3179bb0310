; Refresh of the game's cost words for an object (+0x00, ecx the object;
; every register kept, nothing for a null object): marks which of the skills
; 318..331 the generals at its place have; then, when the object's corps is
; valid, for every command i the corps' cost of i, times the skill
; percentage of i when the skill of its slot is marked (not for command 19),
; held to 0..255, into the command's cost word.
; from_turn (+0xA0): reached from the jump at 0x575471; refreshes the object
; in esi, does the covered five bytes (copied by the writer) and goes on at
; 0x575476. from_command (+0xB8): reached from the jump at 0x5dd9bc; does
; the covered call (copied), refreshes the object in edi, passes the slot
; `after_refresh` (filled with the call of the commissioned-corps block) and
; goes on at 0x5dd9c1.
; Assumes: the object at hand is in esi at 0x575471 and in edi at 0x5dd9bc,
; and ecx is free at both.
;@ owner WritePoliticRules
;@ entry from_turn
;@ entry from_command
;@ extern 0x575476 0x5dd9c1
;@ site turn_covered 5
;@ site command_covered 5
;@ slot after_refresh
;@ assumes the object in esi at 0x575471 and in edi at 0x5dd9bc, ecx free at both
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8eb1e0
refresh:
        test ecx, ecx
        jz .none
        pushad
        mov esi, ecx
        xor eax, eax
        mov edi, SKILL_MARKS
        mov ecx, 14
        rep stosb
        push FIRST_COST_SKILL
        push 14
        push SKILL_MARKS
        mov ecx, esi
        call MARK_PLACE_GENERALS
        mov ecx, esi
        call VALID_CORPS
        test eax, eax
        jz .done
        mov edi, eax
        xor ebx, ebx
.next:  push ebx
        mov ecx, edi
        call CORPS_COST
        cmp ebx, COMMANDS-1
        je .store
        movzx ecx, byte [ebx+COST_SLOTS]
        cmp byte [ecx+SKILL_MARKS], 0
        je .store
        movzx ecx, byte [ebx+COST_PERCENTS]
        push ecx
        call PERCENT_ROUTINE
        call CLAMP_BYTE_ROUTINE
.store: mov ecx, [ebx*4+COST_WORDS]
        mov [ecx], eax
        inc ebx
        cmp ebx, COMMANDS
        jb .next
.done:  popad
.none:  ret
        times 0xA0-($-$$) db 0xCC
from_turn:
        mov ecx, esi
        call refresh
turn_covered:
        times 5 nop                 ; the game's five bytes
        jmp 0x575476
        times 0xB8-($-$$) db 0xCC
from_command:
command_covered:
        times 5 nop                 ; the game's call
        mov ecx, edi
        call refresh
after_refresh:
        jmp strict near $+5
        jmp 0x5dd9c1
        times 208-($-$$) db 0xCC
