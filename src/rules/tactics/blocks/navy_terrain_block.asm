; Navy rule in the game's tactic and attack range code. +0x00 (jump at
; 0x5946c6, in place of mov ecx, [eax*4+0x8a5df8]): the per-terrain value,
; 0 on water terrain (6..8); back to 0x5946cd. +0x20 (jump at 0x594272, in
; place of mov eax, [edx*4+0x8a5df8]): the value, 0 when exactly one of the
; two terrains (edx and ecx) is water; back to 0x594279. +0x48 and +0x68
; (jumps at 0x5949b8 and 0x594bbc, in place of the game's calls of its unit
; look-up 0x490e70): the look-up, then units of troop kinds 9 to 11 go on
; as if there were no unit (eax 0); back to 0x5949bd and 0x594bc1.
; Assumes: eax the terrain at 0x5946c6; edx the terrain and ecx the other
; terrain at 0x594272; the look-up's argument pushed and ecx the scenario
; object at 0x5949b8 and 0x594bbc.
;@ owner WriteTroopSpecialEffects
;@ entry step_value
;@ entry boat_lookup
;@ entry boat_lookup2
;@ extern 0x5946cd 0x594279 0x5949bd 0x594bc1 0x490e70
;@ assumes eax the terrain at 0x5946c6; edx and ecx the two terrains at 0x594272; the look-up argument pushed at 0x5949b8/0x594bbc
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x912f38
        mov ecx, [eax*4+TERRAIN_VALUES]
        push eax
        sub eax, 6
        cmp eax, 2
        pop eax
        ja .land
        xor ecx, ecx
.land:  jmp 0x5946cd
        times 0x20-($-$$) db 0xCC
step_value:
        push ecx
        push edx
        push ecx
        push edx
        call 0x912dc0
        pop edx
        pop ecx
        cmp eax, 1
        mov eax, 0
        je .back
        mov eax, [edx*4+TERRAIN_VALUES]
.back:  jmp 0x594279
        times 0x48-($-$$) db 0xCC
boat_lookup:
        call ARMY_BY_NUMBER
        call boats_none
        jmp 0x5949bd
boats_none:                             ; eax 0 for a boat (troop kinds 9 to 11)
        test eax, eax
        jz .done
        cmp dword [eax+UNIT_KIND], 9
        jl .done
        xor eax, eax
.done:  ret
        times 0x68-($-$$) db 0xCC
boat_lookup2:
        call ARMY_BY_NUMBER
        call boats_none
        jmp 0x594bc1
        times 136-($-$$) db 0xCC
