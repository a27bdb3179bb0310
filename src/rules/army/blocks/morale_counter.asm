; The sortie-turn counter of a unit, the byte at +0xa7 of its record, held
; within 0..255 (ClampByteRoutine; 0 for a transport): +0 set (argument the
; value), +0x20 get, +0x38 raise by one.
; +0x48 MoraleShowRoutine: changes the unit's morale by the argument through
; the game's morale routine 0x4964f0 and shows the change made (the game's
; display 0x588bb0 on its object 0x96a59d8, with the change, 2 and the
; unit). Called by the morale, supply and combined-cavalry blocks.
; Entry: ecx the unit; arguments are removed. Result in eax; set, get and
; raise keep ecx; eax, ecx and edx are not kept by MoraleShowRoutine; the
; rest is kept.
; Assumes: 0x4964f0 is a member of the unit taking the change as its one
; removed argument and giving the change made; 0x588bb0 is a member of
; 0x96a59d8 taking (change, kind, unit) and removing them.
;@ owner WriteArmyRules
;@ entry counter_get
;@ entry counter_raise
;@ entry morale_show
;@ extern 0x4964f0 0x588bb0
;@ assumes 0x4964f0 thiscall on the unit with the change as one removed argument; 0x588bb0 thiscall on 0x96a59d8 with (change, kind, unit) removed
%include "rules/army/blocks/army.inc"
bits 32
org 0x911c40
        mov eax, [esp+4]
        cmp dword [ecx+UNIT_TYPE], TRANSPORT
        jne .clamp
        xor eax, eax
.clamp: call CLAMP_BYTE_ROUTINE
        mov [ecx+UNIT_SORTIES], al
        ret 4
        times 0x20-($-$$) int3
counter_get:
        xor eax, eax
        cmp dword [ecx+UNIT_TYPE], TRANSPORT
        je .done
        movzx eax, byte [ecx+UNIT_SORTIES]
.done:  ret
        times 0x38-($-$$) int3
counter_raise:
        call counter_get
        inc eax
        push eax
        call 0x911c40
        ret
        times 0x48-($-$$) int3
morale_show:
        push esi
        mov esi, ecx
        push dword [esp+8]
        call MORALE_CHANGE
        push esi
        push 2
        push eax
        mov ecx, GAME_DISPLAY
        call CHANGE_DISPLAY
        pop esi
        ret 4
        times 104-($-$$) db 0xCC
