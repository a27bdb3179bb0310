; Command stubs, one a slot of COMMAND_STUB_SLOT bytes (command_stub in
; command_cost.inc says what they compute and keep), reached from the hooks:
;   from 0x5d8f63 (5 bytes): command 6 spends
;   from 0x5cb526 (10 bytes): command 9 checks
;   from 0x5cb85e (5 bytes): command 9 spends
;   from 0x5d666f (10 bytes): command 10 checks
;   from 0x5d6453 (5 bytes): command 10 spends
;   from 0x5b5c83 (6 bytes): command 13 checks
;   from 0x5b5f7d (5 bytes): command 13 spends (times the count)
; Assumes: as command_stub (the object in esi, what the covered bytes do).
;@ owner WritePoliticRules
;@ entry stub1
;@ entry stub2
;@ entry stub3
;@ entry stub4
;@ entry stub5
;@ entry stub6
;@ extern 0x5b5c89 0x5b5f82 0x5cb530 0x5cb863 0x5d6458 0x5d6679 0x5d8f68
;@ assumes the object in esi at every stub site; spending sites load the cost into eax (command 13: times the count in ebx; 19: negated); checking sites compare the points with the cost before the game's conditional jump behind the hook
%include "rules/politic/blocks/politic.inc"
%include "rules/politic/blocks/command_cost.inc"
bits 32
org 0x8eb400
stub0:  spend_stub 6, 0x5d8f68
stub1:  check_stub 9, 0x5cb530
stub2:  spend_stub 9, 0x5cb863
stub3:  check_stub 10, 0x5d6679
stub4:  spend_stub 10, 0x5d6458
stub5:  check_stub 13, 0x5b5c89
stub6:  command_stub 13, 0x5b5f82, imul eax, ebx
        times 176-($-$$) db 0xCC
