; The amicable action's cost: the value times P / 100 (PercentRoutine).
; Called from the amicable-cost patch (0x5c2fda) and at 0x5c325c.
; Entry: eax the value. Result in eax; keeps the rest.
; P is `percent`, 50 as written; the politics writer sets it for its
; diplomacy office.
;@ owner WriteDiplomacyRules
;@ extern 0x8e8828
;@ value percent 1 1
%include "rules/diplomacy/blocks/diplomacy.inc"
bits 32
org 0x8ec1e0
percent equ $+1
        push strict byte 50
        call PERCENT_ROUTINE
        ret
        times 16-($-$$) db 0xCC
