; The random routines' state with a time-dependent term added: the sum of
; the system's tick count, interrupt time and system time (the shared user
; data page), cut to 16 bits, plus the stored state.
; Reached by the calls at 0x47215e and 0x4721db, which take the place of
; the game's load of the state (mov eax, [0x8a5d44]); answers it in eax.
; Keeps every other register.
;@ owner WriteOthersRules
%include "rules/others/blocks/others.inc"
%define TICK_COUNT      0x7ffe0320
%define INTERRUPT_TIME  0x7ffe0008
%define SYSTEM_TIME     0x7ffe0014
bits 32
org 0x8eb010
        mov eax, [TICK_COUNT]
        add eax, [INTERRUPT_TIME]
        add eax, [SYSTEM_TIME]
        movzx eax, ax
        add eax, [RANDOM_STATE]
        ret
        times 32-($-$$) db 0xCC
