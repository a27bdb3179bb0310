; RaidPass: after the game's call of 0x599b90 that the jump replaced, for
; the army being processed: the map cell of its position gives a place
; (below 87, with a place object) that the army passes the game's test
; 0x495c50 with; then
; - people: unless the place has skill effect 271, when the cell's terrain
;   is in the mask `people_terrain` and the army has effect 270 and its own
;   place (0x495520) is below 87 with a place object, the raid's people
;   (0x911320) move from the place's rural population to the army's place's
;   (0x911368);
; - goods: unless the place has effect 269, when the terrain is in the mask
;   `goods_terrain` and the army has effect 268, the first goods amount goes
;   to the game's routine 0x4ae510 with the army and the second to
;   0x4ae570, their results noticed for the army with kinds 3 and 4.
; Entry `chance` (0x911524): 1 with a chance of 50 % (the game's test),
; else 0; keeps every register but eax.
; Reached from the jump at 0x57fcea; goes on at 0x57fcef.
; Entry: esi the army. Keeps every register but those the replaced call
; changed.
; Assumes: esi holds the army at 0x57fcea and keeps its packed position at
; +0x3c; 0x495c50 and 0x495520 are members of the army (the first taking the
; place, removed); 0x4ae510 and 0x4ae570 members of 0x799895c taking
; (amount, army), removed; 0x4721d0's cleanup is not relied on; the
; skill-effect test of the army and of the place is their
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ entry chance
;@ extern 0x599b90 0x8e8880 0x8e8870 0x490d00 0x495c50 0x495520 0x4ae510 0x4ae570 0x4721d0 0x57fcef
;@ data people_terrain 4
;@ data goods_terrain 4
;@ assumes esi the army at 0x57fcea, its position at +0x3c; 0x495c50 (place) and 0x495520 army members; 0x4ae510 and 0x4ae570 members of 0x799895c with (amount, army), callee-removed; the skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
%define ARMY_PLACE_TEST 0x495c50
%define ARMY_OWN_PLACE  0x495520
%define TAKE_FIRST      0x4ae510
%define TAKE_SECOND     0x4ae570
%macro HAS 2                            ; object register, effect: flags of the answer
        push %2
        mov ecx, %1
        mov eax, [%1]
        call [eax+EFFECT_SLOT]
        test eax, eax
%endmacro
%macro TAKE 3                           ; amount routine, game routine, kind
        call %1
        push esi
        push eax
        mov ecx, SIEGE_OBJECT
        call %2
        push esi
        push %3
        push eax
        call NOTIFY
%endmacro
bits 32
org 0x911418
        call 0x599b90                   ; the call the jump replaced
        pushad
        mov ecx, [esi+PLACE_POSITION]
        call CELL_PLACE
        cmp eax, 87
        jae .done
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .done
        xchg eax, edi                   ; the place
        push edi
        mov ecx, esi
        call ARMY_PLACE_TEST
        test eax, eax
        jz .done
        mov ecx, [esi+PLACE_POSITION]
        call CELL_TERRAIN
        xchg eax, ebx                   ; the terrain
        HAS edi, 271
        jnz .goods
        bt [people_terrain], ebx
        jnc .goods
        HAS esi, 270
        jz .goods
        mov ecx, esi
        call ARMY_OWN_PLACE
        cmp eax, 87
        jae .goods
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .goods
        xchg eax, ebp                   ; the army's own place
        call RAID_PEOPLE
        test eax, eax
        jz .goods
        call RAID_MOVE
.goods: HAS edi, 269
        jnz .done
        bt [goods_terrain], ebx
        jnc .done
        HAS esi, 268
        jz .done
        TAKE RAID_FIRST_GOODS, TAKE_FIRST, 3
        TAKE RAID_SECOND_GOODS, TAKE_SECOND, 4
.done:  popad
        jmp 0x57fcef
        times 0x10c-($-$$) db 0xCC
chance: push ecx
        push edx
        push ebp
        mov ebp, esp
        push 50
        call CHANCE_TEST
        mov esp, ebp
        pop ebp
        pop edx
        pop ecx
        neg eax
        sbb eax, eax
        neg eax
        ret
        times 0x124-($-$$) db 0xCC
people_terrain: dd 0x00000403
goods_terrain:  dd 0x00000403
        times 304-($-$$) db 0xCC
