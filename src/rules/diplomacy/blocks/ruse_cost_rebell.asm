; Cost block of 驱虎吞狼 (stratagem 1): its cost in the game's variable
; 0x84bf70, reached from the jumps at 0x5b7d16, 0x5b7d2e, 0x5b8016 and 0x5f36a8
; (see ruse_cost_entries.inc).
; Assumes: the four sites hold cmp eax, imm32; push imm32; push imm32 and
; mov eax, imm32 of the fixed cost, esi the acting general at the first and
; the fourth, and the game keeps the cost in the low 16 bits of 0x84bf70.
;@ owner WriteDiplomacyRules
;@ entry push_cost
;@ entry push_payment
;@ entry compute
;@ extern 0x8ec078 0x5b7d1b 0x5b7d33 0x5b801b 0x5f36ad
;@ assumes the four sites hold cmp eax, imm32 / push imm32 / push imm32 / mov eax, imm32 of the fixed cost; esi the acting general at the first and fourth
%include "rules/diplomacy/blocks/diplomacy.inc"
%define RUSE_INDEX   1
%define RUSE_STORE   0x84bf70
%define SITE_COMPARE 0x5b7d16
%define SITE_PUSH    0x5b7d2e
%define SITE_PAYMENT 0x5b8016
%define SITE_COMPUTE 0x5f36a8
bits 32
org 0x8ec110
%include "rules/diplomacy/blocks/ruse_cost_entries.inc"
        times 104-($-$$) db 0xCC
