; Skill records 100..999 by number, and numbers by record, for the game's
; two look-ups of its skill table (members of the scenario object). Both have
; the shape of the technology look-ups behind them (0x490c70 and 0x491630:
; same offsets of every address named here, see the technology writer's
; 0x490c8a and 0x49163a).
;
; Entry 0x90a000, from the jump at 0x490c6a, the number look-up's path for a
; number beyond the game's own table. Its technology twin has `xor eax, eax;
; ret 4` at that offset, so the stack is as at the routine's entry: [esp+4]
; the number. EAX = the SkillRecord of 100..999, else 0; returns for the
; game's routine (removes its argument).
;
; Entry 0x90a020, from the 6-byte jump at 0x4915ea, the reverse look-up. A
; record address not above 0x9a0000 gives (address - 0x980000) / 108 + 100
; (signed division); the game goes on with it in EAX at 0x491623 when it is
; 100..999, else at 0x491620 (which makes it -1); ECX is kept, EDX is not.
; Any higher address runs the instruction the jump overwrote (`displaced`,
; copied there by the writer from the game) and goes back to 0x4915f0 with
; every register as the game had it at the jump.
; Assumes: at 0x4915ea the record address is the routine's argument with one
; register saved above it, at [esp+8] (RECORD_ARG).
;@ owner WriteComboSkillBaseCode
;@ entry record_number
;@ extern 0x491620 0x491623 0x4915f0
;@ site displaced 6
;@ assumes 0x4915ea: the record address at [esp+8] (one saved register); the number in eax at 0x491620/0x491623
%include "rules/base/blocks/combo/combo.inc"
%define RECORD_ARG 8
bits 32
org 0x90a000
        mov eax, [esp+4]
        sub eax, 100
        cmp eax, COMBO_COUNT-100        ; unsigned: numbers below 100 fail too
        jae .none
        imul eax, eax, SKILL_RECORD_SIZE
        add eax, SKILL_RECORDS
        ret 4
.none:  xor eax, eax
        ret 4
        times 0x20-($-$$) db 0xCC

record_number:
        cmp dword [esp+RECORD_ARG], SKILL_RECORDS_END
        ja .game
        mov eax, [esp+RECORD_ARG]
        sub eax, SKILL_RECORDS
        push ecx
        mov ecx, SKILL_RECORD_SIZE
        cdq
        idiv ecx
        pop ecx
        add eax, 100
        lea edx, [eax-100]
        cmp edx, COMBO_COUNT-100
        jb 0x491623
        jmp 0x491620
.game:
displaced:
        times 6 nop                     ; the game's instruction from 0x4915ea
        jmp 0x4915f0
        times 96-($-$$) db 0xCC
