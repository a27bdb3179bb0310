; Daily friendship between forces.
; +0 (neighbour test): 1 when a city of force a neighbours a city of force
;    b and one of the two has the office the writer of the six offices
;    names (the game's facility test; office 63, none, as written: never).
;    Stack arguments a, b, removed. Result in eax; ecx and edx are not kept.
;    `first_office` is the office asked of a's city, `second_office` of b's.
; `friendship` (0x8ed128): the day's change of a's friendship towards b
;    becomes 0 when it is negative and the two are allied (while
;    `allied_branch` holds 0x18; 0x00 asks the neighbour test for allies
;    too) or when the neighbour test holds. Stack arguments change, a, b,
;    removed. Result in eax; ecx and edx are not kept.
; Called by friendship_call.
; The cities and the facility test come from the helpers in alliance_break.
; Assumes: a city's six neighbour slots are dwords at +0x14 of its record
; (the place object), a number above 41 for none.
;@ owner WriteDiplomacyRules
;@ entry friendship
;@ extern 0x8ed598 0x8ed5cc 0x8ed4b1
;@ value first_office 0x28 1
;@ value second_office 0x61 1
;@ value allied_branch 0xc6 1
;@ assumes six neighbour city numbers as dwords at +0x14 of the city's place object
%include "rules/diplomacy/blocks/diplomacy.inc"
%define FORCE_A [ebp+20]
%define FORCE_B [ebp+24]
%define FIRST   [ebp-4]             ; the office answer for a's city
bits 32
org 0x8ed088
neighbour_test:
        push ebx
        push esi
        push edi
        push ebp
        mov ebp, esp
        or ebx, -1                  ; the city
        jmp short .next
.no:    xor eax, eax
.end:   mov esp, ebp                ; whatever the game routines left on the stack
        pop ebp
        pop edi
        pop esi
        pop ebx
        ret 8
.next:  inc ebx
        cmp ebx, 42
        jae .no
        mov esp, ebp
        mov eax, ebx
        mov edx, FORCE_A
        times 0x27-($-$$) nop
first_office equ $+1
        push strict byte 63         ; written by the writer of the offices
        call CITY_OF_FORCE
        test eax, eax
        jz .next
        mov esi, eax
        pop edx
        call OFFICE
        push eax                    ; FIRST
        or edi, -1                  ; the neighbour slot
.slot:  inc edi
        cmp edi, NEIGHBOUR_SLOTS
        jae .next
        mov eax, [esi+edi*4+CITY_NEIGHBOURS]
        mov edx, FORCE_B
        times 0x60-($-$$) nop
second_office equ $+1
        push strict byte 63         ; written by the writer of the offices
        call CITY_OF_FORCE
        test eax, eax
        jz .slot
        pop edx
        call OFFICE
        or eax, FIRST
        jz .slot
        jmp .end
        times 0xa0-($-$$) db 0xCC

friendship:
        mov eax, [esp+4]            ; the change
        test eax, eax
        jns .keep
        mov eax, [esp+8]
        mov edx, [esp+12]
        call ALLIED
        test eax, eax
        times 0xc5-($-$$) nop
allied_branch equ $+1
        jnz short $+2               ; 0x18: allies lose nothing (the neighbour test leaped)
        push dword [esp+12]         ; b
        push dword [esp+12]         ; a
        call neighbour_test
        test eax, eax
        jz .keep
        times 0xdf-($-$$) nop
.cancel:
        xor eax, eax
        ret 12
.keep:  mov eax, [esp+4]
        ret 12
        times 240-($-$$) db 0xCC
