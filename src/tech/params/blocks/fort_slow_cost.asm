; Bases that slow their enemies: the end of the movement cost of a map cell
; (TerrainCostRoutine's epilogue, 0x56dd4c). On a land cell (terrain other
; than 7 and 8) that belongs to a place whose force has the technology
; (`technology`, filled by the technology writer) and is the moving army's
; enemy, the cost grows by `extra`; then the cost is held within 1..255, and
; the routine ends as its epilogue did (pop edi, pop esi, ret 4).
; Reached from the jump at 0x56dd4c. Entry: eax the cost, edi the cell, esi
; the terrain.
; Assumes: ecx still holds the army record the kind getter was asked for
; (the program checks that it is one of the 1000 records before using it);
; a place's force number is its method 0x40; the game's hostility test
; (0x495c50) is a member of the army taking the other object as one removed
; argument.
;@ owner WriteTechParameters
;@ extern 0x490d00 0x490aa0 0x4811e0 0x495c50 0x8e88b0
;@ value technology 0xa3 4
;@ value extra 0xca 1
;@ assumes ecx the army record after the kind getter at 0x56dd4c; place method 0x40 its force number; 0x495c50 a member of the army with one removed argument
%include "tech/params/blocks/tech.inc"
%define CELL_PLACE      4               ; second dword of a cell: the place number in bits 5..11
%define NO_PLACE        87
bits 32
org 0x90cd10
        push eax                        ; the cost, [esp+8] below
        push ebx
        push ebp
        mov ebp, ecx
        cmp esi, 7
        je .done
        cmp esi, 8
        je .done
        lea eax, [ebp-ARMY_RECORDS]
        cmp eax, ARMY_COUNT*ARMY_RECORD_SIZE
        jae .done
        xor edx, edx
        mov ecx, ARMY_RECORD_SIZE
        div ecx
        test edx, edx
        jnz .done
        mov eax, [edi+CELL_PLACE]
        shr eax, 5
        and eax, 0x7f
        cmp eax, NO_PLACE
        jae .done
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .done
        mov ebx, eax                    ; the place
        push ebx
        mov ecx, ebp
        call HOSTILE_TEST
        test eax, eax
        jz .done
        mov ecx, ebx
        mov eax, [ecx]
        call [eax+OBJECT_FORCE]
        push eax
        mov ecx, SCENARIO
        call FORCE_BY_NUMBER
        test eax, eax
        jz .done
        mov ecx, eax
        times 0xa2-($-$$) nop
technology equ $+1
        push strict dword -1            ; written by the technology writer
        call FORCE_TECH
        test eax, eax
        jz .done
        times 0xc6-($-$$) nop
extra   equ $+4
        add dword [esp+8], strict byte 2
.done:  pop ebp
        pop ebx
        pop eax
        call CLAMP_BYTE_FROM_ONE
        pop edi
        pop esi
        ret 4
        times 260-($-$$) db 0xCC
