; Command stubs: each computes the cost of its command for the object at
; hand (object_cost) and goes back behind its hook. A check stub leaves the
; flags of comparing the corps' points (the byte at +0x2C of the object)
; with the cost, for the game's own test of too few points that follows;
; a spending stub leaves the cost in eax in place of the game's cost.
;
;   from 0x5d8f63 (5 bytes): command 6 spends
;   from 0x5cb526 (10 bytes): command 9 checks
;   from 0x5cb85e (5 bytes): command 9 spends
;   from 0x5d666f (10 bytes): command 10 checks
;   from 0x5d6453 (5 bytes): command 10 spends
;   from 0x5b5c83 (6 bytes): command 13 checks
;   from 0x5b5f7d (5 bytes): command 13 spends (times the count)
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
;@ entry stub6
;@ extern 0x5b5c89 0x5b5f82 0x5cb530 0x5cb863 0x5d6458 0x5d6679 0x5d8f68
;@ assumes the object in esi at every stub site; spending sites load the cost into eax (command 13: times the count in ebx; 19: negated); checking sites compare the points with the cost before the game's conditional jump behind the hook
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8eb400
stub0:
        push ecx
        push edx
        push 6
        push esi
        call OBJECT_COST
        pop edx
        pop ecx
        jmp 0x5d8f68
        times 0x18-($-$$) db 0xCC
stub1:
        push ecx
        push edx
        push 9
        push esi
        call OBJECT_COST
        cmp [esi+0x2c], al
        pop edx
        pop ecx
        jmp 0x5cb530
        times 0x30-($-$$) db 0xCC
stub2:
        push ecx
        push edx
        push 9
        push esi
        call OBJECT_COST
        pop edx
        pop ecx
        jmp 0x5cb863
        times 0x48-($-$$) db 0xCC
stub3:
        push ecx
        push edx
        push 10
        push esi
        call OBJECT_COST
        cmp [esi+0x2c], al
        pop edx
        pop ecx
        jmp 0x5d6679
        times 0x60-($-$$) db 0xCC
stub4:
        push ecx
        push edx
        push 10
        push esi
        call OBJECT_COST
        pop edx
        pop ecx
        jmp 0x5d6458
        times 0x78-($-$$) db 0xCC
stub5:
        push ecx
        push edx
        push 13
        push esi
        call OBJECT_COST
        cmp [esi+0x2c], al
        pop edx
        pop ecx
        jmp 0x5b5c89
        times 0x90-($-$$) db 0xCC
stub6:
        push ecx
        push edx
        push 13
        push esi
        call OBJECT_COST
        imul eax, ebx
        pop edx
        pop ecx
        jmp 0x5b5f82
        times 176-($-$$) db 0xCC
