; Aura search (slot, unit), stdcall: over the game's 1000 army records, the
; units with a leader of the given unit's force whose aura range for the
; slot (not -1) reaches the given unit (HexDistanceRoutine), and of them the
; best source by the comparison (aura_compare), the value taken for the
; given unit's troop class. Gives that source's general, 0 when there is
; none or the given unit has no leader.
; Called by the hook blocks. Result in eax; ecx and edx are not kept, the
; rest is.
; Assumes: the army records are the game's unit objects, a record with a
; leader (not -1) is a unit in the field, and a general object holds his
; force at +352.
;@ owner WriteAuraRules
;@ extern 0x8e8800 0x8e8970
;@ assumes army records at 0x736b088 are the unit objects, a unit has a leader (+0x0c not -1); general force at +352
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x912558
%define SLOT  [ebp+8]
%define UNIT  [ebp+12]
%define FORCE [ebp-16]
%define CLASS [ebp-20]
%define BEST  [ebp-24]
%define BEST_KEY [ebp-28]
        push ebp
        mov ebp, esp
        push ebx
        push esi
        push edi
        push dword UNIT
        call AURA_LEADER
        test eax, eax
        jz .out
        push dword [eax+GENERAL_FORCE]
        mov eax, UNIT
        push dword [eax+UNIT_TROOP]
        call TROOP_KIND_ROUTINE
        push eax                        ; CLASS
        push 0                          ; BEST
        push -1                         ; BEST_KEY
        mov esi, ARMY_RECORDS
.next:  cmp dword [esi+UNIT_LEADER], 0
        jl .skip
        push esi
        push dword SLOT
        call AURA_RANGE
        test eax, eax
        js .skip
        mov ebx, eax
        mov eax, UNIT
        push dword [eax+UNIT_POSITION]
        push dword [esi+UNIT_POSITION]
        call HEX_DISTANCE_ROUTINE
        cmp eax, ebx
        jg .skip
        push esi
        call AURA_LEADER
        mov edi, eax
        mov eax, [edi+GENERAL_FORCE]
        cmp eax, FORCE
        jne .skip
        push dword CLASS
        push edi
        push dword SLOT
        call AURA_VALUE
        push eax
        push edi
        call AURA_KEY
        cmp eax, BEST_KEY
        jle .skip
        mov BEST_KEY, eax
        mov BEST, edi
.skip:  add esi, ARMY_RECORD_SIZE
        cmp esi, ARMY_RECORDS + ARMY_COUNT * ARMY_RECORD_SIZE
        jb .next
        mov eax, BEST
.out:   lea esp, [ebp-12]
        pop edi
        pop esi
        pop ebx
        pop ebp
        ret 8
        times 168-($-$$) db 0xCC
