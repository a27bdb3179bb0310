; Cost block of 流言 (stratagem 2): its cost in the game's variable
; 0x84cd10, reached from the jumps at 0x5d0a9e, 0x5d0ab6, 0x5d0d05 and 0x5f3b01
; (see ruse_cost_entries.inc).
; Assumes: the four sites hold cmp eax, imm32; push imm32; push imm32 and
; mov eax, imm32 of the fixed cost, esi the acting general at the first and
; the fourth, and the game keeps the cost in the low 16 bits of 0x84cd10.
;@ owner WriteDiplomacyRules
;@ entry push_cost
;@ entry push_payment
;@ entry compute
;@ extern 0x8ec078 0x5d0aa3 0x5d0abb 0x5d0d0a 0x5f3b06
;@ assumes the four sites hold cmp eax, imm32 / push imm32 / push imm32 / mov eax, imm32 of the fixed cost; esi the acting general at the first and fourth
%include "rules/diplomacy/blocks/diplomacy.inc"
%define RUSE_INDEX   2
%define RUSE_STORE   0x84cd10
%define SITE_COMPARE 0x5d0a9e
%define SITE_PUSH    0x5d0ab6
%define SITE_PAYMENT 0x5d0d05
%define SITE_COMPUTE 0x5f3b01
bits 32
org 0x8ec178
%include "rules/diplomacy/blocks/ruse_cost_entries.inc"
        times 104-($-$$) db 0xCC
