; Game code rewritten in place, 33 bytes: the head of a loop over the places
; i = 41 down to 1 that compares value - 91 with the byte at 0x58bbd4 + i.
; The first 10 bytes set the loop up; the loop starts at `loop_head`
; (0x5f8447), where the tail at 0x5f8480 (lea edi, [edi+0]; dec ebx; jnz)
; comes back. A place whose byte differs goes straight to the tail; a match
; goes on into the game's loop body at 0x5f845e.
; Assumes: at 0x5f843d eax holds the value; ebx is the loop counter (the
; tail counts it down) and edi may carry value - 91 through the loop (the
; tail keeps it); edx is free.
;@ owner WriteComboSkillBaseCode
;@ entry loop_head
;@ extern 0x5f8480
;@ assumes 0x5f843d: eax the value; ebx the counter and edi value - 91 through the game's loop body; edx free
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x5f843d
        lea edi, [eax-91]
        mov ebx, 41
        times 10-($-$$) nop
loop_head:
        movzx edx, byte [ebx+PLACE_SKILL_BYTES]
        cmp edx, edi
        jne near 0x5f8480
        times 33-($-$$) nop
        times 33-($-$$) db 0xCC
