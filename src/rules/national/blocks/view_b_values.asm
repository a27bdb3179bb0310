; The values of view B's population columns: field 43 (entry 0x910348)
; gives the place's city population, field 44 (entry `rural`, 0x910358)
; its rural population, in edi and eax as the game's own loads of the
; place's words +0x28 and +0x2c left them; both go back to the game's
; `pop ebp` behind the jump (0x4c7164, 0x4c7174).
; Reached from the jumps at 0x4c715f and 0x4c716f.
; Entry: esi the place. Keeps every register but eax, edi and edx.
; Assumes: edx is free at both sites (the game's bytes there leave it as it
; was, the population reads do not).
;@ owner WritePopulationRules
;@ entry rural
;@ extern 0x4c7164 0x4c7174
;@ assumes esi the place at 0x4c715f and 0x4c716f; edx is free there
%include "rules/national/blocks/national.inc"
bits 32
org 0x910348
        push ecx
        mov ecx, esi
        call READ_CITY
        pop ecx
        mov edi, eax
        jmp 0x4c7164
rural:  push ecx
        mov ecx, esi
        call READ_RURAL
        pop ecx
        mov edi, eax
        jmp 0x4c7174
        times 32-($-$$) db 0xCC
