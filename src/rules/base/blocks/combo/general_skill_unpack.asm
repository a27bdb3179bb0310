; Second half of general_skill_pack (0x48b973): transfers the two packed
; bytes at eax (the general's +0xe8) through the game's serialiser routine
; 0x47ae00, then unpacks them: number = byte 0 + 256 x (byte 1 >> 2), -1
; when that is 1000 or more; the topic (+0xec) = byte 1 & 3. Goes on at
; 0x48b98f, right after the in-place code.
; Assumes: at 0x48b973 edi holds the game's serialiser; 0x47ae00 is the
; serialiser's member that transfers (address, byte count), removing both
; arguments; eax, ecx, edx are free at 0x48b98f.
;@ owner WriteComboSkillBaseCode
;@ extern 0x47ae00 0x48b98f
;@ assumes 0x48b973: edi the serialiser; 0x47ae00 thiscall (address, count), callee-removed; eax ecx edx free after
%include "rules/base/blocks/combo/combo.inc"
%define TOPIC (GENERAL_TOPIC-GENERAL_COMBO)
bits 32
org 0x90a090
        push eax
        push 2
        push eax
        mov ecx, edi
        call 0x47ae00
        pop edx                         ; the two bytes
        movzx eax, byte [edx+1]
        mov ecx, eax
        and ecx, 3
        mov [edx+TOPIC], ecx
        shr eax, 2                      ; bits 8-13 of the number
        mov ah, al
        mov al, [edx]
        cmp eax, COMBO_COUNT
        jb .keep
        or eax, -1
.keep:  mov [edx], eax
        jmp 0x48b98f
        times 56-($-$$) db 0xCC
