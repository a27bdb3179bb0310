; Command stubs, one a slot of COMMAND_STUB_SLOT bytes (command_stub in
; command_cost.inc says what they compute and keep), reached from the hooks:
;   from 0x5bc155 (5 bytes): command 0 spends
;   from 0x5bc4bc (5 bytes): command 0 spends
;   from 0x5d7251 (5 bytes): command 1 spends
;   from 0x5d7581 (5 bytes): command 1 spends
;   from 0x5c3902 (10 bytes): command 2 checks
;   from 0x5c3ca1 (5 bytes): command 2 spends
;   from 0x5c72ab (10 bytes): command 3 checks
; Assumes: as command_stub (the object in esi, what the covered bytes do).
;@ owner WritePoliticRules
;@ entry stub1
;@ entry stub2
;@ entry stub3
;@ entry stub4
;@ entry stub5
;@ entry stub6
;@ extern 0x5bc15a 0x5bc4c1 0x5c390c 0x5c3ca6 0x5c72b5 0x5d7256 0x5d7586
;@ assumes the object in esi at every stub site; spending sites load the cost into eax (command 13: times the count in ebx; 19: negated); checking sites compare the points with the cost before the game's conditional jump behind the hook
%include "rules/politic/blocks/politic.inc"
%include "rules/politic/blocks/command_cost.inc"
bits 32
org 0x8eb2b0
stub0:  spend_stub 0, 0x5bc15a
stub1:  spend_stub 0, 0x5bc4c1
stub2:  spend_stub 1, 0x5d7256
stub3:  spend_stub 1, 0x5d7586
stub4:  check_stub 2, 0x5c390c
stub5:  spend_stub 2, 0x5c3ca6
stub6:  check_stub 3, 0x5c72b5
        times 168-($-$$) db 0xCC
