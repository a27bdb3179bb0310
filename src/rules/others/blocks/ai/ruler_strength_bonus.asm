; A computer ruler's AI level in his corps' action points: for a corps
; whose force answers 0 to the player test, a ruler of AI level above 3
; adds (level - 3) x 5 to the amount in the frame slot [esp+0x14]. Ends
; at 0x5987e9, where the recovery routine's jump went.
; Lies right behind the internal-affairs writer's recovery routine at
; 0x5986fc, whose closing jump the AI writer points here; written only
; where that routine is in the game, since without it these bytes are the
; game's own code.
; Entry: from 0x598795 (the recovery routine's closing jump); esi the corps.
; Keeps ebx, esi, edi, ebp.
; Assumes: the corps answers its force number through its routine slot
; 0x40; the force's player test is its
; routine-table slot 0x48 thiscall without arguments; the general records
; lie at 0x720da14, 400 bytes each.
;@ owner WriteAiRules
;@ extern 0x490aa0 0x5987e9
;@ assumes esi the corps at 0x5987a0; its force number from routine slot 0x40; the player test routine-table slot 0x48 thiscall without arguments; general records at 0x720da14
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/ai/ai.inc"
%define FORCE_NUMBER 0x40
%define AMOUNT       0x14
bits 32
org 0x5987a0
        mov ecx, esi
        mov eax, [ecx]
        call [eax+FORCE_NUMBER]
        push eax
        mov ecx, SCENARIO
        call FORCE_BY_NUMBER
        test eax, eax
        jz .done
        push eax
        mov ecx, eax
        mov eax, [ecx]
        call [eax+PLAYER_TEST]
        pop ecx
        test eax, eax
        jnz .done
        imul eax, [ecx+FORCE_RULER], GENERAL_SIZE
        mov eax, [eax+GENERALS+GENERAL_AI]
        shr eax, AI_LEVEL_SHIFT
        sub eax, 3
        jle .done
        imul eax, eax, 5
        add [esp+AMOUNT], eax
.done:  times 71-($-$$) nop
        jmp short 0x5987e9
        times 73-($-$$) db 0xCC
