; TroopCountBandRoutine, written over the game's routine in place: the value
; of a troop count's band. band = (min(v, 16000) + 1600) >> 11, at most 7,
; both bounds through AtMostRoutine; the value is the band's byte in the
; table at +0x26 (4, 12, 16, 24, 32, 44, 52, 52).
; Reached by the game's callers of 0x56dc70.
; Entry: v as the one stack argument, which it removes. Result in eax; edx is
; not kept, the rest is.
; Assumes: the game's callers pass v on the stack and expect it removed.
;@ owner WriteCommonFunctions
;@ data band_table 8
;@ assumes v is one callee-removed stack argument
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x56dc70
        pop edx                         ; return address
        pop eax                         ; v
        push edx
        push 16000
        call AT_MOST_ROUTINE
        add eax, 1600
        sar eax, 11
        push 7
        call AT_MOST_ROUTINE
        movzx eax, byte [eax+band_table]
        ret
        times 0x26-($-$$) int3
band_table:
        db 4, 12, 16, 24, 32, 44, 52, 52
        times 48-($-$$) db 0xCC
