; Saving and loading a general: the combined-skill number needs 10 bits, the
; game's record has a skill byte and, in the byte after it, the 2-bit
; favourite debate topic. In place of the game's transfer of those fields,
; the number is packed into the skill dword's own two low bytes: byte +0xe8
; keeps bits 0-7, byte +0xe9 takes bits 8-13 in its bits 2-7 and the topic
; (+0xec) in its bits 0-1. general_skill_unpack (0x90a090) then transfers the
; two bytes and unpacks them again, so the same code serves saving and
; loading.
; Game code rewritten in place, 28 bytes; goes on at 0x90a090 with eax the
; address of the two bytes.
; Assumes: esi holds the general at 0x48b973 (and edi the serialiser, see
; 0x90a090); eax, ecx and edx are free.
;@ owner WriteComboSkillBaseCode
;@ assumes 0x48b973: esi the general, eax ecx edx free
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x48b973
        lea eax, [esi+GENERAL_COMBO]
        mov dl, [eax+1]                 ; bits 8-15 of the number
        shl dl, 2
        mov cl, [eax+GENERAL_TOPIC-GENERAL_COMBO]
        and cl, 3
        or dl, cl
        mov [eax+1], dl
        jmp 0x90a090
        times 28-($-$$) db 0x90
        times 28-($-$$) db 0xCC
