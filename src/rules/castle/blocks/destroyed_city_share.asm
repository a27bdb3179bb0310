; Share of a destroyed city's resources that is kept, in percent: the
; unit's charm x multiplier / 100, but at least the minimum. In place of
; 31 bytes of the game's code: the charm the game has just put in al is
; extended, scaled through PercentRoutine, compared with the minimum the
; game loaded at 0x4b32a0 (its operand at 0x4b32a1) and replaced by the
; minimum operand at +0x16 when it is not greater. The two five-byte jumps
; to the next instruction are free slots; the one at +0x1a (0x4b32d2) is
; where CkBxCaptureTech calls the captured-technology block.
; Entry: al the unit's charm, edi the minimum. The game goes on at 0x4b32d7
; with the share in eax. Keeps every register but eax.
; Assumes: the instruction at 0x4b32a0 loads the minimum into edi, and the
; game takes the share from eax after 0x4b32d7.
;@ owner WriteCastleRules
;@ extern 0x8e8828 0x4b32d7
;@ value multiplier 4 1
;@ value minimum 0x16 4
;@ slot spare_slot
;@ slot capture_call
;@ assumes al the unit's charm at 0x4b32b8 and edi the minimum loaded at 0x4b32a0; the share is read from eax after 0x4b32d7
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x4b32b8
        movzx eax, al
multiplier equ $+1
        push strict byte 10         ; written by the writer
        call PERCENT_ROUTINE
spare_slot:
        jmp strict near $+5
        cmp eax, edi
        jg capture_call
        nop
        nop
minimum equ $+1
        mov eax, strict dword 5     ; written by the writer
capture_call:
        jmp strict near $+5         ; CkBxCaptureTech: call 0x914ae0
        times 31-($-$$) db 0xCC
