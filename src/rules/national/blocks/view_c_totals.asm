; The totals of view C: the city population (entry 0x910400) or the rural
; population (entry `rural`, 0x910448) summed over every place whose routine
; table slot 0x44 gives the number that the scenario object's routine
; 0x4912c0 gives for the shown record; 0 for a record without places. Each
; gives the total in eax and esi, as the game's loads they replace did.
; Reached from the calls at 0x4c2ad5 and 0x4c2adf.
; Entry: edi the shown record. Keeps every register but eax and esi.
; Entry `group_total` (0x910407), shared with view D: edi a record; three
; stack arguments, removed: the population routine, the scenario object's
; routine giving the record's group number, and the routine-table slot
; giving a place's. Result in eax; keeps every other register.
; Assumes: edi holds the shown record at the two sites; 0x4912c0 and the
; place look-up are members of the scenario object taking one argument they
; remove; the routine-table slot takes none.
;@ owner WritePopulationRules
;@ entry rural
;@ entry group_total
;@ extern 0x4912c0 0x490d00
;@ assumes edi the shown record at 0x4c2ad5 and 0x4c2adf; 0x4912c0 thiscall on the scenario object with the record as its one callee-removed argument; slot 0x44 thiscall without arguments
%include "rules/national/blocks/national.inc"
%define GROUP_OF_C 0x4912c0
bits 32
org 0x910400
        mov eax, READ_CITY
        jmp short totals
group_total:
        pushad
        push edi                        ; the record
        mov edi, SCENARIO
        mov ecx, edi
        call [esp+44]                   ; its group number
        mov ebp, eax
        xor ebx, ebx                    ; the total
        push 86
        pop esi                         ; place number
.next:  push esi
        mov ecx, edi
        call PLACE_BY_NUMBER
        test eax, eax
        jz .skip
        push eax
        mov ecx, eax
        mov eax, [eax]
        add eax, [esp+48]               ; the slot
        call [eax]
        pop ecx                         ; the place
        cmp eax, ebp
        jne .skip
        call [esp+36]                   ; its population
        add ebx, eax
.skip:  dec esi
        jns .next
        mov [esp+28], ebx               ; eax after popad
        popad
        ret 12
        times 0x48-($-$$) db 0xCC
rural:  mov eax, READ_RURAL
totals: push CORPS_SLOT
        push GROUP_OF_C
        push eax
        call group_total
        mov esi, eax
        ret
        times 144-($-$$) db 0xCC
