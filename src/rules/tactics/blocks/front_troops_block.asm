; FrontTroopsBlock(position, unit, troops): the troops that take part in a
; hit. n = the units within r hexes of the unit (CountArmiesNearRoutine),
; r = 1, or 2 when the unit passes the test at 0x9118c0; n + 1 when the
; position is not at distance r; n held within 1..255; n = 1 when the unit
; answers its query 11 and either FrontBypassCheck answers non-zero or the
; unit has skill 300. Result: troops / n held within 28 and the front width
; of the position's terrain (FrontWidthTable at +0x94, 16 bits per terrain).
; Called by the new-damage hook blocks. Entry: the three stack arguments,
; which it removes. Result in eax; ecx and edx are not kept.
; Assumes: the unit answers its numbered queries and skill tests through its
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteTacticsRules
;@ extern 0x8e8970 0x8e8b28 0x8e8870 0x8e88b0 0x8e8930
;@ data front_widths 64
;@ assumes the unit's queries (query 11, skill 300) routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x911990
        push ebx
        push esi
        push edi
        push ebp
        mov esi, [esp+24]               ; unit
        push esi
        call 0x9118c0
        lea ebp, [eax+1]                ; r
        push esi
        push ebp
        call COUNT_ARMIES_NEAR
        mov ebx, eax
        push dword [esi+UNIT_POSITION]
        push dword [esp+24]             ; position
        call HEX_DISTANCE_ROUTINE
        cmp eax, ebp
        je .at_reach
        inc ebx
.at_reach:
        mov eax, ebx
        call CLAMP_BYTE_FROM_ONE
        mov ebx, eax
        mov ecx, esi
        mov eax, [esi]
        push 11
        call [eax+UNIT_SKILL_TEST]
        test eax, eax
        jz .shared
        push esi
        call 0x913688
        pop ecx
        test eax, eax
        jnz .alone
        mov ecx, esi
        mov eax, [esi]
        push 300
        call [eax+UNIT_SKILL_TEST]
        test eax, eax
        jz .shared
.alone: mov ebx, 1
.shared:
        mov eax, [esp+28]               ; troops
        cdq
        idiv ebx
        mov edi, eax
        mov ecx, [esp+20]               ; position
        call CELL_TERRAIN_ROUTINE
        movzx eax, word [eax*2+front_widths]
        push 28
        push eax
        mov eax, edi
        call CLAMP_ROUTINE
        pop ebp
        pop edi
        pop esi
        pop ebx
        ret 12
        times 0x94-($-$$) db 0xCC
front_widths:
        times 32 dw 4000                ; written by the writer
        times 216-($-$$) db 0xCC
