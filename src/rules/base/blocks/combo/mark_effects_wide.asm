; mark_effects for a buffer of 32-bit entries: the low byte of entry e - base
; is set to 1 for every effect e of the general's combined skill with
; base <= e < base + count.
; Called by the game code at 0x4cea3b and by later writers' code. Entry and
; registers as mark_effects (0x90a0c8).
;
; Its tail (last 10 bytes, 0x90a252) is the treasure writer's, as in
; mark_effects, with ebp = 4.
;@ owner WriteComboSkillBaseCode
;@ site tail 10
%include "rules/base/blocks/combo/combo.inc"
%define STRIDE 4
%define TAIL_AT 0x4a
bits 32
org 0x90a208
%include "rules/base/blocks/combo/mark_effects.inc"
        times 88-($-$$) db 0xCC
