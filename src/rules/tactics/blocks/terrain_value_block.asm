; The game's value for the terrain at hand from its table of one dword per
; terrain (0x8a5df8), except for terrains 16 to 18 while the unit (looked up
; by its number) has 0 at +8 and state 7 or 8: then the value stays 0.
; Reached from the jump at 0x5a47ab (the site clears eax first); goes back
; to 0x5a47b0 with the value in eax. Keeps every other register.
; Assumes: at 0x5a47a9 ecx is the terrain and ebx the unit's number.
;@ owner WriteTroopSpecialEffects
;@ extern 0x490e70 0x5a47b0
;@ assumes ecx the terrain and ebx the unit's number at 0x5a47a9; the value is read from eax at 0x5a47b0
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8ed010
        push ecx
        push edx
        cmp ecx, 16
        jb .load
        cmp ecx, 18
        ja .load
        push ebx
        mov ecx, SCENARIO
        call ARMY_BY_NUMBER
        mov ecx, [esp+4]
        test eax, eax
        jz .load
        cmp dword [eax+8], 0
        jne .load
        mov dl, [eax+UNIT_STATE]
        sub dl, 7
        cmp dl, 1
        ja .load
        xor eax, eax
        jmp short .back
.load:  mov eax, [ecx*4+TERRAIN_VALUES]
.back:  pop edx
        pop ecx
        jmp 0x5a47b0
        times 96-($-$$) db 0xCC
