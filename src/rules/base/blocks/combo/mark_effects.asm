; Marks the effects of a general's combined skill in a byte buffer: for every
; effect e of the skill (number below 1000, entries up to the first 0xFFFF)
; with base <= e < base + count, buffer[e - base] = 1. The other bytes stay.
; Called by the game code of later writers and by 0x90a120, 0x90a160, 0x90a198.
; Entry: ecx the general (a member routine); stack arguments buffer, count,
; base, removed. eax, ecx, edx are not kept; the rest is.
;
; The routine ends through `tail` (its last 10 bytes, 0x90a111), which the
; treasure writer rewrites as mov ebp, stride and a jump to its own marking
; part or straight to its exit 0x8ea330 (pop ebp, ebx, edi, esi; ret 12).
; There esi is the general, ebp the stride (1 here) and the arguments lie at
; [esp+20], [esp+24], [esp+28] above the four saved registers. As written
; here the tail ends the routine through the block's own epilogue.
;@ owner WriteComboSkillBaseCode
;@ site tail 10
%include "rules/base/blocks/combo/combo.inc"
%define STRIDE 1
%define TAIL_AT 0x49
bits 32
org 0x90a0c8
%include "rules/base/blocks/combo/mark_effects.inc"
        times 88-($-$$) db 0xCC
