; AbnormalHitsBlock: the success-rate sum against a unit in an abnormal
; status starts at the bonus instead of 0, then the sum goes on in
; TacticHitsPatch behind its zeroing.
; Reached from the game's jump at 0x5af8dc when the writer points its
; displacement (0x5af8e0) here; with the game's displacement the tactic
; simply succeeds.
;@ owner WriteTacticsRules
;@ value bonus 1 4
bits 32
org 0x8ea000
bonus   equ $+1
        mov ebx, strict dword 10        ; written by the writer
        jmp 0x5af8e6
        times 16-($-$$) db 0xCC
