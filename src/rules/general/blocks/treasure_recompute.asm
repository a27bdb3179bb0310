; Recomputes a general's values after a treasure changed hands: when the
; general of the number given is a live one, the game's routine 0x48a2d0 on
; him. Callers pass numbers 0..1099 only.
; Called by treasure_give. Entry: the general number as the one stack
; argument, which it removes. eax, ecx and edx are not kept; the rest is.
; Assumes: 0x490b00 is a member of the scenario object taking one argument
; it removes; 0x47a630 and 0x48a2d0 are members of the general without
; arguments.
;@ owner WriteTreasureRules
;@ extern 0x490b00 0x47a630 0x48a2d0
;@ assumes 0x490b00 thiscall on the scenario object, one callee-removed argument; 0x47a630 and 0x48a2d0 thiscall on the general, no arguments
%include "rules/general/blocks/treasure.inc"
bits 32
org 0x8ea230
        push dword [esp+4]
        mov ecx, SCENARIO
        call GENERAL_BY_NUMBER
        xchg eax, ecx
        jecxz .done
        push ecx
        call IS_VALID
        pop ecx
        test eax, eax
        jz .done
        call RECOMPUTE
.done:  ret 4
        times 40-($-$$) db 0xCC
