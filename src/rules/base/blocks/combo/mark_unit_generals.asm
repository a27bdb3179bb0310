; Marks the effects of up to three generals, given by address: for an object
; holding three general objects, mark_effects (0x90a0c8) for each non-zero one.
; Called by later writers' code (the army code at 0x496b15 with the buffer
; 0x99fc00, 34 and 142). Entry: ecx the object (a member routine); stack
; arguments buffer, count, base as mark_effects takes them, removed. eax,
; ecx, edx are not kept; the rest is.
; Assumes: the three addresses lie at +0x0c, +0x10, +0x14, where the army
; record keeps its three general numbers (0x90a120) and between the unit
; object's type (+0x08) and soldiers (+0x18).
;@ owner WriteComboSkillBaseCode
;@ assumes the three general addresses at +0x0c, +0x10, +0x14 of the object
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x90a160
        push esi
        push edi
        mov esi, ecx
        xor edi, edi
.next:  mov ecx, [esi+edi+0x0c]
        jecxz .skip
        push dword [esp+20]             ; base
        push dword [esp+20]             ; count
        push dword [esp+20]             ; buffer
        call MARK_EFFECTS
.skip:  add edi, 4
        cmp edi, 12
        jb .next
        pop edi
        pop esi
        ret 12
        times 56-($-$$) db 0xCC
