; Variant look-ups of combined cavalry.
; +0 variant_of (ecx the unit): the second result of combined_kind for the
;  unit's two slots; also called at 0x496ed7 and 0x496f02. eax the variant.
; `last` (+0x18): the variant last looked up for the game's list below.
; +0x20 from 0x63c643 (after xor ebx, ebx): the variant of the planned unit
;  of the sortie dialog (esi) when the first stack value is 2 or more, else
;  of the unit edi (0 when there is none), into `last`; back to 0x63c648.
; +0x70 and +0x80 from the jumps at 0x63c648 and 0x63c65f: push `last` and
;  the water flag 1 or 0 for the game's call that follows; back to 0x63c64d
;  and 0x63c664.
; +0xb0 and +0xc0 from 0x5fea9c and 0x5fedba (after the game pushed two
;  flags): the combined kind of the record's pair (esi, +0x1a0 and +0x19c)
;  on land and on water into eax, the two flags dropped; back to 0x5feaa1
;  and 0x5fedbf.
; ecx and edx are not kept; the rest is.
; Assumes: at 0x63c641 esi is the sortie dialog and edi the unit or 0, and
; the five bytes at 0x63c648 and 0x63c65f pushed the two arguments of the
; game's call that follows; at 0x5fea8f and 0x5fedb6 esi is the record.
;@ owner WriteArmyRules
;@ data last 4
;@ entry list_variant
;@ entry push_water
;@ entry push_land
;@ entry record_land
;@ entry record_water
;@ extern 0x63c648 0x63c64d 0x63c664
;@ assumes 0x63c641: esi the sortie dialog, edi the unit or 0; 0x63c648 and 0x63c65f: the pushes of the following call's two arguments; 0x5fea8f and 0x5fedb6: esi the record
%include "rules/army/blocks/army.inc"
bits 32
org 0x913408
variant_of:
        push 0
        push dword [ecx+UNIT_KIND1]
        push dword [ecx+UNIT_KIND2]
        call COMBINED_KIND
        xchg eax, edx
        ret
        times 0x18-($-$$) int3
last:   dd 0
        times 0x20-($-$$) int3
list_variant:
        cmp dword [esp], 2
        jl of_unit
        push 0
        push dword [esi+PLANNED_FIRST]
        push dword [esi+PLANNED_SECOND]
        call COMBINED_KIND
        jmp short variant_known
of_unit:
        xor edx, edx
        test edi, edi
        jz variant_known
        mov ecx, edi
        call variant_of
        xchg eax, edx
variant_known:
        mov [last], edx
        jmp 0x63c648
        times 0x70-($-$$) int3
push_water:
        push dword [last]
        push 1
        jmp 0x63c64d
        times 0x80-($-$$) int3
push_land:
        push dword [last]
        push 0
        jmp 0x63c664
record_kind:                            ; eax the water flag, ecx the way back
        pop edx                         ; the two flags the game pushed
        pop edx
        push ecx
        push eax
        push dword [esi+RECORD_FIRST]
        push dword [esi+RECORD_SECOND]
        call COMBINED_KIND
        ret
        times 0xb0-($-$$) int3
record_land:
        xor eax, eax
        mov ecx, 0x5feaa1
        jmp short record_kind
        times 0xc0-($-$$) int3
record_water:
        xor eax, eax
        inc eax
        mov ecx, 0x5fedbf
        jmp short record_kind
        times 208-($-$$) db 0xCC
