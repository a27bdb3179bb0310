; AiResearchFilter: the computer's two research loops skip a technology
; that the force may not research. Each stub is reached from the jump that
; replaces the loop's call of the researched test 0x4811e0 (at 0x5e9fb1 and
; 0x5ea281): a disabled technology goes to the loop's next technology
; (0x5ea003, 0x5ea2db) with its argument dropped; another gets the call and
; goes on after it (0x5e9fb6, 0x5ea286).
; Entry: n pushed for the call, ecx the force.
; Assumes: the displaced five bytes are that call, with n as its pushed
; argument and ecx the force.
;@ owner WriteExpandedTechTree
;@ entry second
;@ extern 0x4811e0 0x5e9fb6 0x5ea003 0x5ea286 0x5ea2db
;@ assumes the researched test's call (n pushed, ecx the force) displaced at 0x5e9fb1 and 0x5ea281
%include "tech/blocks/tech.inc"

%macro FILTER 2                         ; after the call, the next technology
        push ecx
        push dword [esp+4]              ; n
        push ecx
        call DISABLED_TEST
        pop ecx
        test eax, eax
        jnz %%skip
        call RESEARCHED
        jmp %1
%%skip: pop eax                         ; the call's argument
        jmp %2
%endmacro

bits 32
org 0x9141a8
first:  FILTER 0x5e9fb6, 0x5ea003
        times 0x20-($-$$) db 0xCC
second: FILTER 0x5ea286, 0x5ea2db
        times 64-($-$$) db 0xCC
