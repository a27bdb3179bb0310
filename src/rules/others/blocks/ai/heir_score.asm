; The score of a successor candidate for a ruler, in place of the game's
; score routine 0x4b5410: 0 when the validity test rejects the ruler or the
; candidate; otherwise the candidate's five abilities weighted by `weights`
; (percent), + 3 x byte +0x36 of the object of his rank, + 10 x his dword
; +0xf4, - 10 x the game's two bits of his AI dword, + 5 x `level_bonus`
; [his AI level] (nothing above level 11), - 4 x the rivalry of ruler and
; candidate; at least 0.
; Reached by the calls at 0x4b5728 and 0x4b5737: ecx the ruler, the
; candidate's general number as the one stack argument, which it removes.
; Answers the score in eax; keeps ebx, esi, edi, ebp.
; Assumes: 0x489050 a member of a general answering ability (argument 0..4);
; 0x490c10 a member of the scenario object answering the object of a rank
; number; 0x489f80 a member of the ruler taking the candidate object.
;@ owner WriteAiRules
;@ extern 0x490b00 0x47a630 0x489050 0x490c10 0x489f80 0x8e8828 0x8e8ae0
;@ data weights 5
;@ data level_bonus 12
;@ assumes 0x489050 a member of a general answering an ability; 0x490c10 a member of the scenario object answering a rank's object; 0x489f80 a member of the ruler taking the candidate object
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/ai/ai.inc"
%define RANK_OBJECT_VALUE 0x36
%define CANDIDATE_VALUE   0xf4
bits 32
org 0x8ecf28
        push ebx
        push esi
        push edi
        push ebp
        mov ebp, ecx                ; the ruler
        xor ebx, ebx                ; the score
        mov ecx, ebp
        call IS_VALID
        test eax, eax
        jz .zero
        push dword [esp+20]
        mov ecx, SCENARIO
        call GENERAL_BY_NUMBER
        test eax, eax
        jz .zero
        mov esi, eax                ; the candidate
        mov ecx, esi
        call IS_VALID
        test eax, eax
        jz .zero
        xor edi, edi
.ability:
        push edi
        mov ecx, esi
        call ABILITY
        movzx ecx, byte [weights+edi]
        push ecx
        call PERCENT_ROUTINE
        add ebx, eax
        inc edi
        cmp edi, 5
        jb .ability
        push dword [esi+GENERAL_RANK]
        mov ecx, SCENARIO
        call TECH_LOOKUP
        test eax, eax
        jz .no_rank
        movzx eax, byte [eax+RANK_OBJECT_VALUE]
        lea eax, [eax+eax*2]
        add ebx, eax
.no_rank:
        imul eax, [esi+CANDIDATE_VALUE], 10
        add ebx, eax
        mov eax, [esi+GENERAL_AI]
        mov ecx, eax
        and ecx, 3
        imul ecx, ecx, 10
        sub ebx, ecx
        shr eax, AI_LEVEL_SHIFT
        cmp eax, AI_LEVELS-1
        ja .no_level
        movzx eax, byte [level_bonus+eax]
        lea eax, [eax+eax*4]
        add ebx, eax
.no_level:
        push esi
        mov ecx, ebp
        call RIVALRY
        shl eax, 2
        sub ebx, eax
.zero:  mov eax, ebx
        push 0
        call AT_LEAST_ROUTINE
        pop ebp
        pop edi
        pop esi
        pop ebx
        ret 4
        times 0xcc-($-$$) db 0xCC
weights:
        db 40, 0, 20, 40, 100
        times 0xd4-($-$$) db 0xCC
level_bonus:
        db 3, 2, 1, 0, 4, 5, 6, 7, 8, 9, 10, 11
        times 232-($-$$) db 0xCC
