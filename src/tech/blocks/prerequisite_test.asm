; The game's third prerequisite test, rewritten in place for the program's
; records: eax the prerequisite (the record's dword +0x64), -1 for none
; (any negative value), with the flags of test eax, eax.
; Reached by the game's own code. Entry: esi the technology's record. Goes
; on at 0x4cbf08 with eax and the flags as above.
; Assumes: esi the technology's record at 0x4cbef5; the game takes the
; prerequisite from eax from 0x4cbf08.
;@ owner WriteExpandedTechTree
;@ assumes esi the technology's record at 0x4cbef5; the prerequisite read from eax from 0x4cbf08
%include "tech/blocks/tech.inc"
bits 32
org 0x4cbef5
        mov eax, [esi+TECH_PREREQ]
        test eax, eax
        jns .done
        or eax, -1
.done:  test eax, eax
        times 7 nop
        times 19-($-$$) db 0xCC
