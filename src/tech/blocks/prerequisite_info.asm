; The information screen's prerequisite test, rewritten in place for the
; program's records: eax the prerequisite (the record's dword +0x64) with
; the flags of test eax, eax (sign set for none). Its first six bytes are
; room for the jump to the information stub (0x914180), which comes back at
; `back` for a technology the force may research.
; Reached by the game's screen code. Entry: esi the technology's record.
; Goes on at 0x62a8a7 with eax and the flags as above.
; Assumes: esi the technology's record at 0x62a894 (and at `back`); the
; game takes the prerequisite from eax from 0x62a8a7.
;@ owner WriteExpandedTechTree
;@ entry back
;@ site hook 5
;@ assumes esi the technology's record at 0x62a894; the prerequisite read from eax from 0x62a8a7
%include "tech/blocks/tech.inc"
bits 32
org 0x62a894
hook:   times 6 nop
back:   mov eax, [esi+TECH_PREREQ]
        test eax, eax
        times 8 nop
        times 19-($-$$) db 0xCC
