; Command stubs: each computes the cost of its command for the object at
; hand (object_cost) and goes back behind its hook. A check stub leaves the
; flags of comparing the corps' points (the byte at +0x2C of the object)
; with the cost, for the game's own test of too few points that follows;
; a spending stub leaves the cost in eax in place of the game's cost.
;
;   from 0x5cf500 (6 bytes): command 14 checks
;   from 0x5cf98c (5 bytes): command 14 spends
;   from 0x5ceacb (6 bytes): command 17 checks
;   from 0x5cecec (5 bytes): command 17 spends
;   from 0x5bea17 (6 bytes): command 19 checks (the corps' cost, no skill)
;   from 0x5beb78 (5 bytes): command 19 spends (negated)
; Every stub keeps every register but eax (and the flags).
; Assumes: the object at hand is in esi at every site; the covered bytes of
; a spending site load the command's cost into eax (of command 19: the
; negated cost; of command 13 before the count in ebx multiplies it); those
; of a checking site compare the points with the cost, and the game's
; conditional jump to its too-few-points path follows behind the hook.
;@ owner WritePoliticRules
;@ entry stub1
;@ entry stub2
;@ entry stub3
;@ entry stub4
;@ entry stub5
;@ extern 0x5bea1d 0x5beb7d 0x5cead1 0x5cecf1 0x5cf506 0x5cf991
;@ assumes the object in esi at every stub site; spending sites load the cost into eax (command 13: times the count in ebx; 19: negated); checking sites compare the points with the cost before the game's conditional jump behind the hook
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8eb4b0
stub0:
        push ecx
        push edx
        push 14
        push esi
        call OBJECT_COST
        cmp [esi+0x2c], al
        pop edx
        pop ecx
        jmp 0x5cf506
        times 0x18-($-$$) db 0xCC
stub1:
        push ecx
        push edx
        push 14
        push esi
        call OBJECT_COST
        pop edx
        pop ecx
        jmp 0x5cf991
        times 0x30-($-$$) db 0xCC
stub2:
        push ecx
        push edx
        push 17
        push esi
        call OBJECT_COST
        cmp [esi+0x2c], al
        pop edx
        pop ecx
        jmp 0x5cead1
        times 0x48-($-$$) db 0xCC
stub3:
        push ecx
        push edx
        push 17
        push esi
        call OBJECT_COST
        pop edx
        pop ecx
        jmp 0x5cecf1
        times 0x60-($-$$) db 0xCC
stub4:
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
stub5:
        push ecx
        push edx
        push 19
        push esi
        call OBJECT_COST
        neg eax
        pop edx
        pop ecx
        jmp 0x5beb7d
        times 152-($-$$) db 0xCC
