; Aura value routine (slot, general, class of the target), stdcall:
; v = min(max(0, A - T) x C / 100 + Min, Max), A the general's attribute of
; the slot's row 0 and T, C, Min, Max the slot's rows 1 to 4; with skill 248
; v gains v x 50 / 100, and with skill 248 + class a further class bonus
; (aura_helpers). Called by the search and hook blocks. Result in eax; ecx
; and edx are not kept, the rest is.
; Assumes: the game's skill test 0x4890f0 is a member of the general taking
; the skill number, which it removes.
;@ owner WriteAuraRules
;@ extern 0x4890f0 0x8e8828 0x8e8af0
;@ assumes 0x4890f0 thiscall on the general, one callee-removed argument
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x912400
        push ebx
        push esi
        push edi
        mov esi, [esp+16]               ; slot
        mov edi, [esp+20]               ; general
        push esi
        push edi
        movzx eax, byte [esi+AURA_TABLE+ROW_ATTRIBUTE]
        push eax
        call AURA_ATTRIBUTE
        add esi, AURA_TABLE             ; the slot's column of AuraTable
        movzx ecx, byte [esi+ROW_THRESHOLD]
        sub eax, ecx
        jge .above
        xor eax, eax
.above: movzx ecx, byte [esi+ROW_MUL]
        push ecx
        call PERCENT_ROUTINE
        movzx ecx, byte [esi+ROW_MIN]
        add eax, ecx
        movzx ecx, byte [esi+ROW_MAX]
        push ecx
        call AT_MOST_ROUTINE
        mov ebx, eax                    ; v
        push 248
        mov ecx, edi
        call HAS_SKILL
        test eax, eax
        jz .class
        mov eax, ebx
        push 50
        call PERCENT_ROUTINE
        add eax, ebx
        xchg eax, ebx
        jmp short .bonus
.class: mov eax, ebx                    ; the class bonus is on v as computed
.bonus: push eax
        push dword [esp+28]             ; class
        push edi
        call AURA_CLASS_BONUS
        add eax, ebx
        pop edi
        pop esi
        pop ebx
        ret 12
        times 128-($-$$) db 0xCC
