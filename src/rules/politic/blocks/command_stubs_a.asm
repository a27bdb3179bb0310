; Command stubs: each computes the cost of its command for the object at
; hand (object_cost) and goes back behind its hook. A check stub leaves the
; flags of comparing the corps' points (the byte at +0x2C of the object)
; with the cost, for the game's own test of too few points that follows;
; a spending stub leaves the cost in eax in place of the game's cost.
;
;   from 0x5bc155 (5 bytes): command 0 spends
;   from 0x5bc4bc (5 bytes): command 0 spends
;   from 0x5d7251 (5 bytes): command 1 spends
;   from 0x5d7581 (5 bytes): command 1 spends
;   from 0x5c3902 (10 bytes): command 2 checks
;   from 0x5c3ca1 (5 bytes): command 2 spends
;   from 0x5c72ab (10 bytes): command 3 checks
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
;@ extern 0x5bc15a 0x5bc4c1 0x5c390c 0x5c3ca6 0x5c72b5 0x5d7256 0x5d7586
;@ assumes the object in esi at every stub site; spending sites load the cost into eax (command 13: times the count in ebx; 19: negated); checking sites compare the points with the cost before the game's conditional jump behind the hook
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8eb2b0
stub0:
        push ecx
        push edx
        push 0
        push esi
        call OBJECT_COST
        pop edx
        pop ecx
        jmp 0x5bc15a
        times 0x18-($-$$) db 0xCC
stub1:
        push ecx
        push edx
        push 0
        push esi
        call OBJECT_COST
        pop edx
        pop ecx
        jmp 0x5bc4c1
        times 0x30-($-$$) db 0xCC
stub2:
        push ecx
        push edx
        push 1
        push esi
        call OBJECT_COST
        pop edx
        pop ecx
        jmp 0x5d7256
        times 0x48-($-$$) db 0xCC
stub3:
        push ecx
        push edx
        push 1
        push esi
        call OBJECT_COST
        pop edx
        pop ecx
        jmp 0x5d7586
        times 0x60-($-$$) db 0xCC
stub4:
        push ecx
        push edx
        push 2
        push esi
        call OBJECT_COST
        cmp [esi+0x2c], al
        pop edx
        pop ecx
        jmp 0x5c390c
        times 0x78-($-$$) db 0xCC
stub5:
        push ecx
        push edx
        push 2
        push esi
        call OBJECT_COST
        pop edx
        pop ecx
        jmp 0x5c3ca6
        times 0x90-($-$$) db 0xCC
stub6:
        push ecx
        push edx
        push 3
        push esi
        call OBJECT_COST
        cmp [esi+0x2c], al
        pop edx
        pop ecx
        jmp 0x5c72b5
        times 168-($-$$) db 0xCC
