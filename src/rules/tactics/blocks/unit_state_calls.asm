; The unit-state routine at three game calls, while the game dword 0x8a5a70
; is 0 (else each answers 0): +0x00 enter_state for the unit at hand, +0x18
; enter_state and +0x40 in_state for the unit whose number is at hand,
; looked up in the game's unit table.
; Called at 0x5ada79 (+0x00), 0x579cfd (+0x18) and 0x576c66 (+0x40), behind
; the covered stack adjustment. Result in eax.
; Assumes: the unit is in esi at 0x5ada79 and the unit's number in eax at
; 0x579cfd and 0x576c66; the game needs neither ecx nor edx after the calls.
;@ owner WriteTroopSpecialEffects
;@ entry enter_by_number
;@ entry test_by_number
;@ extern 0x490e70
;@ assumes esi the unit at 0x5ada79; eax the unit's number at 0x579cfd and 0x576c66
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8eabc0
        cmp dword [0x8a5a70], 0
        jne none_here
        mov ecx, esi
        jmp 0x8eab40
none_here:
        xor eax, eax
        ret
        times 0x18-($-$$) db 0xCC
enter_by_number:
        cmp dword [0x8a5a70], 0
        jne none_entered
        push eax
        mov ecx, SCENARIO
        call ARMY_BY_NUMBER
        test eax, eax
        jz none_entered
        mov ecx, eax
        jmp 0x8eab40
none_entered:
        xor eax, eax
        ret
        times 0x40-($-$$) db 0xCC
test_by_number:
        cmp dword [0x8a5a70], 0
        jne none_tested
        push eax
        mov ecx, SCENARIO
        call ARMY_BY_NUMBER
        test eax, eax
        jz none_tested
        mov ecx, eax
        jmp 0x8eab78
none_tested:
        xor eax, eax
        ret
        times 104-($-$$) db 0xCC
