; Command stubs, one a slot of COMMAND_STUB_SLOT bytes (command_stub in
; command_cost.inc says what they compute and keep), reached from the hooks:
;   from 0x5cf500 (6 bytes): command 14 checks
;   from 0x5cf98c (5 bytes): command 14 spends
;   from 0x5ceacb (6 bytes): command 17 checks
;   from 0x5cecec (5 bytes): command 17 spends
;   from 0x5bea17 (6 bytes): command 19 checks (the corps' cost, no skill)
;   from 0x5beb78 (5 bytes): command 19 spends (negated)
; Assumes: as command_stub (the object in esi, what the covered bytes do).
;@ owner WritePoliticRules
;@ entry stub1
;@ entry stub2
;@ entry stub3
;@ entry stub4
;@ entry stub5
;@ extern 0x5bea1d 0x5beb7d 0x5cead1 0x5cecf1 0x5cf506 0x5cf991
;@ assumes the object in esi at every stub site; spending sites load the cost into eax (command 13: times the count in ebx; 19: negated); checking sites compare the points with the cost before the game's conditional jump behind the hook
%include "rules/politic/blocks/politic.inc"
%include "rules/politic/blocks/command_cost.inc"
bits 32
org 0x8eb4b0
stub0:  check_stub 14, 0x5cf506
stub1:  spend_stub 14, 0x5cf991
stub2:  check_stub 17, 0x5cead1
stub3:  spend_stub 17, 0x5cecf1
stub4:                              ; check_stub on the corps' cost
        push ecx
        push edx
        push 19
        mov ecx, esi
        call CORPS_COST
        cmp [esi+0x2c], al
        pop edx
        pop ecx
        jmp 0x5bea1d
        times 0x78-($-$$) db 0xCC
stub5:  command_stub 19, 0x5beb7d, neg eax
        times 152-($-$$) db 0xCC
