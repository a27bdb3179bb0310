; Durability recovery of bases. The routine at +0x60 takes the byte the
; game gives for the base, multiplies it by the coefficient, halves the
; product toward zero and clamps it to [lower, upper] (the lower bound is
; applied first, so an upper bound below it wins). Entry +0x00 answers
; 15 % of that, entry +0x30 40 %; each grows by a bonus percentage of
; itself when the base's force has a technology. The technology numbers and
; bonuses are operands the technology writer fills (+0x16 / +0x1c and
; +0x46 / +0x4c); the coefficient and bounds are the writer's.
; Called from 0x599818 (+0x00) and 0x59990b (+0x30), whose 13-byte patches
; then skip the game's own computation. Result in eax.
; Entry: esi the base. Keeps ebx, esi, edi and ebp.
; Assumes: esi holds the base at both calls, the game takes the recovery
; from eax at 0x5999a6, and 0x4b9a40 is the base's member giving the byte
; the game's own computation starts from; the technology test is the base's
; routine-table slot 0x60 thiscall with one callee-removed argument.
;@ owner WriteCastleRules
;@ entry night
;@ entry recovery
;@ extern 0x8e8828 0x8e8930 0x4b9a40
;@ value day_tech 0x16 1
;@ value day_bonus 0x1c 4
;@ value night_tech 0x46 1
;@ value night_bonus 0x4c 4
;@ value coefficient 0x6a 1
;@ value lower 0x71 4
;@ value upper 0x76 4
;@ assumes esi the base at the calls 0x599818 and 0x59990b; the recovery is taken from eax at 0x5999a6; 0x4b9a40 gives the base's recovery byte; the technology test routine-table slot 0x60 thiscall with one callee-removed argument
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x8ec2e0

; Share percent of the recovery, then the bonus when the force has the technology.
%macro recovery_share 3             ; share, technology, bonus
        mov ecx, esi
        call recovery
        push %1
        call PERCENT_ROUTINE
        push eax                    ; the share, kept over the test
        mov eax, [esi]
        mov ecx, esi
        nop
        nop
        push strict byte %2         ; written by the technology writer
        call [eax+HAS_TECH_SLOT]
        nop
        mov ecx, strict dword %3    ; written by the technology writer
        test eax, eax
        pop eax
        jz %%done
        push eax
        push ecx
        call PERCENT_ROUTINE
        pop edx
        add eax, edx
%%done: ret
%endmacro

day:    recovery_share 15, 24, 100
day_tech equ day+0x16
day_bonus equ day+0x1c
        times 0x30-($-$$) db 0xCC
night:  recovery_share 40, 24, 150
night_tech equ night+0x16
night_bonus equ night+0x1c
        times 0x60-($-$$) db 0xCC

; eax := clamp(byte x coefficient / 2, lower, upper); ecx the base.
recovery:
        call RECOVERY_BASE
        movzx eax, al
coefficient equ $+2
        imul eax, eax, strict byte 9    ; written by the writer
        cdq
        sub eax, edx
        sar eax, 1
lower   equ $+1
        push strict dword 150       ; written by the writer
upper   equ $+1
        push strict dword 450       ; written by the writer
        call CLAMP_ROUTINE
        ret
        times 136-($-$$) db 0xCC
