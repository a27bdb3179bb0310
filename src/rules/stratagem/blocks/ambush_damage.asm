; AmbushDamageBlock: the damage of an ambush becomes damage x m / 100, and
; the game's routine returns.
; Reached from the jump at 0x5b0ecf.
; Entry: esi the game's damage record (the damage is its dword at +0x0c).
; Assumes: the jump replaces the routine's last instructions, which leave
; only esi to restore before its return (no arguments to remove).
;@ owner WriteStratagemRules
;@ extern 0x8e8828
;@ value multiplier 4 4
;@ assumes esi the damage record at 0x5b0ecf; the hooked routine ends with pop esi and ret
%include "rules/stratagem/blocks/stratagem.inc"
bits 32
org 0x8ea168
        mov eax, [esi+0x0c]
multiplier equ $+1
        push strict dword 100       ; written by the writer
        call PERCENT_ROUTINE
        mov [esi+0x0c], eax
        pop esi
        ret
        times 24-($-$$) db 0xCC
