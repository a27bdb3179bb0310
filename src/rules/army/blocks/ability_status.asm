; The troop status of the army whose abilities are computed: the dword
; +0x24 of the army PlaceArmyRoutine finds for the ability record, 0 when
; there is none or the index is 8 or more.
; Reached from the jump at 0x496987 in the ability code; back to 0x49698c
; with the index in eax. Entry: esi the ability record. ecx and edx are not
; kept.
;@ owner WriteArmyRules
;@ extern 0x49698c
%include "rules/army/blocks/army.inc"
bits 32
org 0x8ebe98
        mov ecx, esi
        call PLACE_ARMY_ROUTINE
        test eax, eax
        jz .done
        mov eax, [eax+UNIT_STATUS]
        cmp eax, 8
        jb .done
        xor eax, eax
.done:  jmp 0x49698c
        times 32-($-$$) db 0xCC
