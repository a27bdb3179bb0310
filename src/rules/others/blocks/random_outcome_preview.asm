; The outcome of a chance roll before it is made: the chance routine called
; with the rate in eax as its percentage, its answer (0 or 1) times 100, and
; the random state put back, so the game's own roll draws as it would have.
; Three stubs follow, reached from the jumps at 0x57af8c, 0x57ab72 and
; 0x58b0d7: each makes the call its site held, passes the rate it answers
; through the routine and goes back behind the site.
; Entry (offset 0): eax the rate in percent; answers 0 or 100 in eax.
; Keeps ebx, esi, edi, ebp.
;@ owner WriteOthersRules
;@ entry success_stub
;@ entry critical_stub
;@ entry stratagem_stub
;@ extern 0x4721d0 0x5af850 0x5ae980 0x58ad60 0x57af91 0x57ab77 0x58b0dc
%include "rules/others/blocks/others.inc"
bits 32
org 0x8eafc0
        push ebp
        mov ebp, esp
        push dword [RANDOM_STATE]
        push eax
        call CHANCE
        lea esp, [ebp-4]
        pop dword [RANDOM_STATE]
        imul eax, eax, 100
        pop ebp
        ret
        times 0x20-($-$$) db 0xCC
success_stub:
        call 0x5af850
        call 0x8eafc0
        jmp 0x57af91
        times 0x30-($-$$) db 0xCC
critical_stub:
        call 0x5ae980
        call 0x8eafc0
        jmp 0x57ab77
        times 0x40-($-$$) db 0xCC
stratagem_stub:
        call 0x58ad60
        call 0x8eafc0
        jmp 0x58b0dc
        times 80-($-$$) db 0xCC
