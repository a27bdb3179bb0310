; ExtendedTechNumber: the game's record-to-number look-up for the program's
; records. A pointer p not above 0x9a0bd0 gives n = 36 + (p - 0x9a0000) / 108
; (signed division); the game goes on at 0x491673 with n in eax when n is
; 36 to 63, else at 0x491670. A pointer above 0x9a0bd0 takes the game's own
; path: the displaced lea edi, [ecx+0x83928] (the start of the game's own
; records), then 0x491640.
; Reached from the jump at 0x49163a. Entry: ecx the scenario object, p at
; [esp+4] (the look-up's one argument). Keeps ebx, esi, edi, ebp on the
; extended path; edx is not kept.
; Assumes: p is the look-up's argument at [esp+4] at 0x49163a, and the game
; reads the number from eax at 0x491673.
;@ owner WriteExpandedTechTree
;@ extern 0x491640 0x491670 0x491673
;@ assumes p at [esp+4] at 0x49163a; the number read from eax at 0x491673
%include "tech/blocks/tech.inc"
bits 32
org 0x914018
        mov eax, [esp+4]
        cmp eax, EXT_TECH_RECORDS + 28 * TECH_RECORD_SIZE  ; 0x9a0bd0
        ja .game
        push ecx
        sub eax, EXT_TECH_RECORDS
        cdq
        push TECH_RECORD_SIZE
        pop ecx
        idiv ecx
        pop ecx
        add eax, 36
        cmp eax, 36
        jl .none
        cmp eax, TECH_COUNT - 1
        jg .none
        jmp 0x491673
.none:  jmp 0x491670
.game:  lea edi, [ecx+0x83928]
        jmp 0x491640
        times 64-($-$$) db 0xCC
