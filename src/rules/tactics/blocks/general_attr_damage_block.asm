; GeneralAttrDamageBlock: damage bonus from an attribute of the unit's
; generals. At +0 the bonus of one general (ecx; 0 for none):
; max(0, attribute - threshold) x p / 100, the attribute the byte at
; +112 + number of the general record. At +0x28 the hook: for the leader and
; the two deputies, each added when its filter byte (the ModRM byte of its
; add: 0xC5 adds to the bonus, 0xC0 adds nothing to it) says so, the damage
; rises by damage x bonus / 100; the jump byte at +59 (0x24) skips it all
; for a normal attack, 0x00 lets normal attacks have it too.
; Reached from the damage-bonus hook at 0x5b03a1; goes on at 0x5b03a6 with
; the damage in eax.
; Assumes: at 0x5b03a1 esi is the acting unit, whose three general slots are
; the dwords at +0x70, +0x74 and +0x78, and edi is negative for a normal
; attack; a general's current attributes are the bytes at +112..+116.
;@ owner WriteTacticsRules
;@ entry hook
;@ extern 0x8e8828 0x5b03a6
;@ value attribute 16 4
;@ value threshold 26 1
;@ value percent 32 1
;@ value scope 59 1
;@ site leader_filter 1
;@ site deputy1_filter 1
;@ site deputy2_filter 1
;@ assumes esi the acting unit with general slots at +0x70/+0x74/+0x78 and edi negative for a normal attack at 0x5b03a1
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ea470
        xor eax, eax
        jecxz .done
        xor edx, edx
        times 15-($-$$) nop
attribute equ $+1
        mov eax, strict dword 1         ; written by the writer
        mov al, [ecx+eax+112]
        nop
threshold equ $+1
        sub al, strict byte 70          ; written by the writer
        cmovc eax, edx
        nop
percent equ $+1
        push strict byte 50             ; written by the writer
        call PERCENT_ROUTINE
.done:  ret
        times 0x28-($-$$) db 0xCC
hook:   push ebp
        push eax                        ; the damage
        xor ebp, ebp                    ; bonus percent
        times 56-($-$$) nop
        test edi, edi
scope   equ $+1
        js short .sum                   ; written by the writer (0x24 or 0x00)
        times 63-($-$$) nop
        mov ecx, [esi+0x70]
        call 0x8ea470
leader_filter equ $+1
        add ebp, eax                    ; ModRM written by the writer
        mov ecx, [esi+0x74]
        call 0x8ea470
deputy1_filter equ $+1
        add ebp, eax                    ; ModRM written by the writer
        mov ecx, [esi+0x78]
        call 0x8ea470
deputy2_filter equ $+1
        add ebp, eax                    ; ModRM written by the writer
        times 96-($-$$) nop
.sum:   pop eax
        mov ecx, eax
        push ebp
        call PERCENT_ROUTINE
        add eax, ecx
        pop ebp
        jmp 0x5b03a6
        times 120-($-$$) db 0xCC
