; The research screen's prerequisite test, rewritten in place for the
; program's records: eax the prerequisite (the record's dword +0x64), with
; the flags of test eax, eax (sign set for none). Room at `hook` for the
; jump to the description stub (0x914148), which pushes the description
; and comes back at `back`.
; Reached by the game's screen code. Entry: esi the technology's record,
; edi its description. Goes on at 0x6107cd; eax and the flags as above.
; Assumes: esi and edi as said at 0x6107ba; from 0x6107cd the game takes
; the prerequisite from eax and the description pushed.
;@ owner WriteExpandedTechTree
;@ entry back
;@ site hook 5
;@ assumes esi the technology's record and edi its description at 0x6107ba; eax and the pushed description read from 0x6107cd
%include "tech/blocks/tech.inc"
bits 32
org 0x6107ba
        times 4 nop
hook:   push edi                        ; the description, as before the stub
        times 7 nop
back:   mov eax, [esi+TECH_PREREQ]
        test eax, eax
        times 2 nop
        times 19-($-$$) db 0xCC
