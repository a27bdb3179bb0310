; Command stubs, one a slot of COMMAND_STUB_SLOT bytes (command_stub in
; command_cost.inc says what they compute and keep), reached from the hooks:
;   from 0x5c67ae (5 bytes): command 3 spends
;   from 0x5c7120 (5 bytes): command 3 spends
;   from 0x5cbc52 (10 bytes): command 4 checks
;   from 0x5cbf90 (5 bytes): command 4 spends
;   from 0x5caae6 (10 bytes): command 5 checks
;   from 0x5cad16 (5 bytes): command 5 spends
;   from 0x5d8aa3 (10 bytes): command 6 checks
; Assumes: as command_stub (the object in esi, what the covered bytes do).
;@ owner WritePoliticRules
;@ entry stub1
;@ entry stub2
;@ entry stub3
;@ entry stub4
;@ entry stub5
;@ entry stub6
;@ extern 0x5c67b3 0x5c7125 0x5caaf0 0x5cad1b 0x5cbc5c 0x5cbf95 0x5d8aad
;@ assumes the object in esi at every stub site; spending sites load the cost into eax (command 13: times the count in ebx; 19: negated); checking sites compare the points with the cost before the game's conditional jump behind the hook
%include "rules/politic/blocks/politic.inc"
%include "rules/politic/blocks/command_cost.inc"
bits 32
org 0x8eb358
stub0:  spend_stub 3, 0x5c67b3
stub1:  spend_stub 3, 0x5c7125
stub2:  check_stub 4, 0x5cbc5c
stub3:  spend_stub 4, 0x5cbf95
stub4:  check_stub 5, 0x5caaf0
stub5:  spend_stub 5, 0x5cad1b
stub6:  check_stub 6, 0x5d8aad
        times 168-($-$$) db 0xCC
