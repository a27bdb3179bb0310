; Navigation: the game's technology test of the force for `technology` (64
; as written: no technology needed), its answer kept in the game's word at
; 0x8a5e18; then the game instruction the jump at 0x57fc9d covered
; (`covered`, five bytes the technology writer copies from the game) and on
; at 0x57fca2.
; Reached from the jump at 0x57fc9d. Keeps every register but eax, ecx and
; edx.
; Assumes: at 0x57fc9d ecx holds the force record, and eax, ecx and edx are
; free; the technology test is a member of the record taking the number as
; one removed argument.
;@ owner WriteTechParameters
;@ extern 0x4811e0 0x57fca2
;@ value technology 0x01 1
;@ site covered 5
;@ assumes ecx the force record at 0x57fc9d with eax, ecx and edx free; 0x4811e0 a member of the record with one removed argument
%include "tech/params/blocks/tech.inc"
%define CAN_SAIL        0x8a5e18
bits 32
org 0x9136e0
technology equ $+1
        push strict byte 64             ; written by the technology writer
        call FORCE_TECH
        mov [CAN_SAIL], eax
covered:
        times 5 nop                     ; the game's instruction, copied by the writer
        jmp 0x57fca2
        times 32-($-$$) db 0xCC
