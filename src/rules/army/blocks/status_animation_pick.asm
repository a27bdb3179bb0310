; The animation of a unit in a status, rewritten in place: for status 0 to
; 7 a non-zero animation byte of the status table replaces the game's own.
; Reached from status_animation_call with eax the game's animation id.
; Assumes: esi the unit, and the game goes on at 0x565af6 with the id in eax.
;@ owner WriteArmyStatusTable
;@ extern 0x565af6
;@ assumes esi the unit; the animation id goes on in eax to 0x565af6
%include "rules/army/blocks/status.inc"
bits 32
org 0x565ace
        mov ecx, [esi+UNIT_STATUS]
        cmp ecx, STATUS_LAST
        ja .keep
        movzx ecx, byte [ecx+STATUS_ANIMS]
        jecxz .keep
        mov eax, ecx
.keep:  jmp 0x565af6
        times 40-($-$$) db 0xCC
