; Cost block of 二虎竞食 (stratagem 0): its cost in the game's variable
; 0x84c350, reached from the jumps at 0x5c01a0, 0x5c01b8, 0x5c046f and 0x5f30ac
; (see ruse_cost_entries.inc).
; Assumes: the four sites hold cmp eax, imm32; push imm32; push imm32 and
; mov eax, imm32 of the fixed cost, esi the acting general at the first and
; the fourth, and the game keeps the cost in the low 16 bits of 0x84c350.
;@ owner WriteDiplomacyRules
;@ entry push_cost
;@ entry push_payment
;@ entry compute
;@ extern 0x8ec078 0x5c01a5 0x5c01bd 0x5c0474 0x5f30b1
;@ assumes the four sites hold cmp eax, imm32 / push imm32 / push imm32 / mov eax, imm32 of the fixed cost; esi the acting general at the first and fourth
%include "rules/diplomacy/blocks/diplomacy.inc"
%define RUSE_INDEX   0
%define RUSE_STORE   0x84c350
%define SITE_COMPARE 0x5c01a0
%define SITE_PUSH    0x5c01b8
%define SITE_PAYMENT 0x5c046f
%define SITE_COMPUTE 0x5f30ac
bits 32
org 0x8ec0a8
%include "rules/diplomacy/blocks/ruse_cost_entries.inc"
        times 104-($-$$) db 0xCC
