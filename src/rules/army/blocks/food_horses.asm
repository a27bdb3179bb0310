; Horses a unit holds: the sum of the counts of its twelve (kind, count)
; stock entries (+0x48, 8 bytes each, the first two its weapon slots) whose
; kind is 4. Called by the food blocks.
; Entry: ecx the unit. Result in eax; ecx and edx are not kept, the rest is.
;@ owner WriteArmyRules
%include "rules/army/blocks/army.inc"
bits 32
org 0x8ea858
        xor eax, eax
        push 12
        pop edx
.next:  cmp dword [ecx+UNIT_STOCK], HORSE
        jne .skip
        add eax, [ecx+UNIT_STOCK+4]
.skip:  add ecx, 8
        dec edx
        jnz .next
        ret
        times 24-($-$$) db 0xCC
