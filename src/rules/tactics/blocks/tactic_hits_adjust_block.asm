; TacticHitsAdjustBlock: the attribute term and the bounds of the success
; rate. Against a unit of the game's unit class (first dword 0x79cc18),
; d = actor attribute - target attribute (bytes at the attribute offset)
; adds d x H / 100 when d > 0, else d x L / 100 (PercentRoutine); then the
; rate is held within [lower, upper] by ClampRoutine (lower first, so a
; lower bound above the upper gives the upper).
; Reached from the success hook at 0x5afad3 (mov eax, ebx; jmp here); goes
; back to 0x5afadf with the rate in eax.
; Entry: eax and ebx the sum, esi the acting unit, edi the target unit.
; Keeps ebx, esi, edi, ebp.
; Assumes: esi and edi as above at 0x5afad3; the game reads the rate from eax
; at 0x5afadf and needs neither ecx nor edx there.
;@ owner WriteTacticsRules
;@ extern 0x5afadf 0x8e8828 0x8e8930
;@ value actor_attr 19 4
;@ value target_attr 26 4
;@ value lower_pct 35 1
;@ value higher_pct 39 1
;@ value lower_bound 48 1
;@ value upper_bound 50 1
;@ assumes esi the acting unit and edi the target unit at 0x5afad3; the rate is read from eax at 0x5afadf
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ea010
        cmp dword [edi], UNIT_CLASS_TABLE
        jne .bounds
        times 16-($-$$) nop             ; the attribute offsets lie at fixed places
actor_attr equ $+3
        movzx eax, byte [dword esi+0xC4]   ; written by the writer
target_attr equ $+3
        movzx ecx, byte [dword edi+0xC4]   ; written by the writer
        sub eax, ecx
        jg .higher
lower_pct equ $+1
        push strict byte 0              ; written by the writer
        jmp short .scale
higher_pct equ $+1
.higher:
        push strict byte 0              ; written by the writer
.scale: call PERCENT_ROUTINE
        add eax, ebx
.bounds:
lower_bound equ $+1
        push strict byte 0              ; written by the writer
upper_bound equ $+1
        push strict byte 100            ; written by the writer
        call CLAMP_ROUTINE
        jmp 0x5afadf
        times 64-($-$$) db 0xCC
