; Zones of control that close the supply line.
; +0 a dword: the route steps of the running search; +4 a byte: set while a
; supply search runs (both kept by supply_control); `searcher`: the unit
; whose supply line is searched, then three dwords supply_control keeps.
; +8 zoc_test: 1 when the position or one of its six neighbours holds a unit
; hostile to the searcher (HOSTILE_TEST of that unit against it) or a base
; hostile to it (HOSTILE_TEST of the searcher against the base); a position
; where the searcher stands never counts.
; `zoc_status` (0x911f2d, 6 bytes) is where the status writer hooks in: eax
; there is the hostile unit, and the code goes on at 0x911f33, counting the
; unit only when eax is still non-zero. As installed it is a six-byte no-op.
; Entry: ecx the packed position. Result in eax; ecx and edx are not kept,
; the rest is.
; Assumes: 0x495c50 is a member of a unit taking the other object as one
; removed argument, non-zero when that object is its enemy.
;@ owner WriteArmyRules
;@ data counters 8
;@ entry zoc_test
;@ entry zoc_counted
;@ extern 0x495c50
;@ site zoc_status 6
;@ data searcher 16
;@ assumes 0x495c50 thiscall on a unit with the other object as one removed argument, non-zero for an enemy
%include "rules/army/blocks/army.inc"
bits 32
org 0x911ef0
counters:
        dd 0                            ; route steps
        db 0                            ; a search runs
        times 8-($-$$) db 0xCC
zoc_test:
        push ebx
        push esi
        push edi
        sub esp, 28                     ; the position and its six neighbours
        mov [esp], ecx
        push ecx
        push 1
        lea eax, [esp+12]
        push eax
        call COLLECT_CELLS_ROUTINE
        lea edi, [eax+1]
        mov esi, [searcher]
.next:  dec edi
        js .none
        mov ecx, [esp+edi*4]
        call CELL_ARMY_ROUTINE
        test eax, eax
        jz .base
        cmp eax, esi
        je .next                        ; the searcher's own position
        mov ebx, eax
        times 0x3d-($-$$) nop
zoc_status equ $
        db 0x66, 0x0F, 0x1F, 0x44, 0x00, 0x00   ; nop, six bytes
zoc_counted equ $                       ; 0x911f33
        test eax, eax
        jz .base
        push esi
        mov ecx, ebx
        call HOSTILE_TEST
        test eax, eax
        jnz .hit
.base:  mov ecx, [esp+edi*4]
        call CELL_BUILDING_ROUTINE
        test eax, eax
        jz .next
        push eax
        mov ecx, esi
        call HOSTILE_TEST
        test eax, eax
        jz .next
.hit:   xor eax, eax
        inc eax
        jmp short .done
.none:  xor eax, eax
.done:  add esp, 28
        pop edi
        pop esi
        pop ebx
        ret
        times 0x80-($-$$) int3
searcher:
        dd 0
saved:  dd 0, 0, 0                      ; the game words a search clears (supply_control)
        times 144-($-$$) db 0xCC
