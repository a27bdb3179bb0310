; ExtendedTechRecord(n): the record of common technology n from 36 to 63,
; 0x9a0000 + (n - 36) x 108; 0 for any other n.
; Reached from the jump at 0x490c8a in the game's technology look-up (for a
; number beyond 35) and called by this folder's blocks. Entry: n as the one
; stack argument, which it removes. Result in eax; ecx and edx are not kept.
; Assumes: at 0x490c8a the look-up has pushed nothing since its entry, so
; n is still its one callee-removed argument.
;@ owner WriteExpandedTechTree
;@ assumes nothing pushed at 0x490c8a since the look-up's entry; n its one callee-removed argument
%include "tech/blocks/tech.inc"
bits 32
org 0x914000
        pop edx                         ; return address
        pop ecx                         ; n
        push edx
        xor eax, eax
        sub ecx, 36
        cmp ecx, TECH_COUNT - 36
        jae .done                       ; unsigned: below 36 too
        imul eax, ecx, TECH_RECORD_SIZE
        add eax, EXT_TECH_RECORDS
.done:  ret
        times 24-($-$$) db 0xCC
