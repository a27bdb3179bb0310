; Marks the effects of up to three generals, given by number: for an object
; holding three general numbers at +0x0c, +0x10 and +0x14, mark_effects
; (0x90a0c8) for each number that the scenario's general look-up finds.
; Called by later writers' code. Entry: ecx the object (a member routine);
; stack arguments buffer, count, base as mark_effects takes them, removed.
; eax, ecx, edx are not kept; the rest is.
; Assumes: 0x490b00 is a member of the scenario object taking the number as
; one stack argument it removes, 0 when there is no such general.
;@ owner WriteComboSkillBaseCode
;@ extern 0x490b00
;@ assumes 0x490b00 thiscall on the scenario object, one callee-removed argument
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x90a120
        push esi
        push edi
        mov esi, ecx
        xor edi, edi                    ; offset of the slot past +0x0c
.next:  push dword [esi+edi+0x0c]
        mov ecx, SCENARIO
        call GENERAL_BY_NUMBER
        test eax, eax
        jz .skip
        push dword [esp+20]             ; base
        push dword [esp+20]             ; count
        push dword [esp+20]             ; buffer
        mov ecx, eax
        call MARK_EFFECTS
.skip:  add edi, 4
        cmp edi, 12
        jb .next
        pop edi
        pop esi
        ret 12
        times 64-($-$$) db 0xCC
