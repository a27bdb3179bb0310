; Command power of a unit, the byte at +0xa6 of its record, held within 0
; and the cap (the immediates `set_cap`, 0x911b3f, and `get_cap`, 0x911b62,
; which the morale group writes); a transport (type 1) has none.
; +0 set (argument: the new value), +0x20 get (no arguments; also the
; unit's method +0x68 while the split is on, through 0x79cc80), +0x40 add
; (argument: the change; result the change made, as the game's morale
; routine 0x4964f0 gives it, so that the game's morale calls can come here).
; Entry: ecx the unit; the argument is removed. Result in eax; ecx is kept
; by set and get, not by add; the rest is kept.
;@ owner WriteArmyRules
;@ entry command_get
;@ entry command_add
;@ value set_cap 0x0f 1
;@ value get_cap 0x32 1
%include "rules/army/blocks/army.inc"
bits 32
org 0x911b30
        mov eax, [esp+4]
        cmp dword [ecx+UNIT_TYPE], TRANSPORT
        jne .clamp
        xor eax, eax
.clamp: push byte 0
set_cap equ $+1
        push byte 100
        call CLAMP_ROUTINE
        mov [ecx+UNIT_COMMAND], al
        ret 4
        times 0x20-($-$$) int3
command_get:
        xor eax, eax
        cmp dword [ecx+UNIT_TYPE], TRANSPORT
        je .done
        movzx eax, byte [ecx+UNIT_COMMAND]
        push byte 0
get_cap equ $+1
        push byte 100
        call CLAMP_ROUTINE
.done:  ret
        times 0x40-($-$$) int3
command_add:
        push esi
        push edi
        mov esi, ecx
        call command_get
        mov edi, eax
        add eax, [esp+12]
        push eax
        mov ecx, esi
        call 0x911b30
        mov ecx, esi
        call command_get
        sub eax, edi
        pop edi
        pop esi
        ret 4
        times 104-($-$$) db 0xCC
