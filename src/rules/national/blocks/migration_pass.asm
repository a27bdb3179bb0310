; MigrationPass (0x911548): for every pass and port (places 42 to 86) S
; and the place M of its owning city, unless M is besieged: when S's city
; population is at least the threshold % (value slots `city_threshold`,
; `rural_threshold`, one value) of M's, p = 1 + a draw 0 .. C - 1 (C the
; coefficient, value slots `city_coefficient` and `rural_coefficient`), and
; p % of S's city population move to M, S giving what M took in; then the
; same for the rural populations.
; `MigrationSlot` (`slot`, 0x911630) is a free jump slot: empty (no
; migration) or a call of this pass, which the writer puts there while
; migration is on; behind it the jump back to the game at 0x590cb7 ends
; PopulationChain.
; Called from the slot. Keeps every register.
; Assumes: 0x487920 is a member of a place giving its owning city's number;
; the siege test a member of its object taking the place, removed.
;@ owner WritePopulationRules
;@ slot slot
;@ extern 0x490d00 0x487920 0x4b99b0 0x590cb7
;@ value city_threshold 0x4b 1
;@ value city_coefficient 0x65 1
;@ value rural_threshold 0x9a 1
;@ value rural_coefficient 0xb4 1
;@ assumes 0x487920 thiscall on a place without arguments (its owning city's number); 0x4b99b0 thiscall on 0x799895c with the place as its one callee-removed argument
%include "rules/national/blocks/national.inc"
; read, add, threshold label, coefficient label, the next half, built-in coefficient
%macro MOVE 6
%3 equ $+1
        push strict byte 20             ; written by the writer
        mov ecx, edi
        call %1
        call PERCENT_ROUTINE
        xchg eax, ebp                   ; the least population that moves
        mov ecx, esi
        call %1
        cmp eax, ebp
        jl %5
%4 equ $+1
        push strict byte %6             ; written by the writer
        pop eax
        call DRAW
        inc eax
        push eax
        mov ecx, esi
        call %1
        call PERCENT_ROUTINE
        push eax
        mov ecx, edi
        call %2
        neg eax
        push eax
        mov ecx, esi
        call %2
%endmacro
bits 32
org 0x911548
        pushad
        push 41
        pop ebx
.skip:  inc ebx
        cmp ebx, 87
        jae .end
        push ebx
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .skip
        mov esi, eax                    ; S
        mov ecx, eax
        call OWNING_CITY
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .skip
        mov edi, eax                    ; M
        push edi
        mov ecx, SIEGE_OBJECT
        call SIEGE_TEST
        test eax, eax
        jnz .skip
        times 0x4a-($-$$) nop
        MOVE READ_CITY, ADD_CITY, city_threshold, city_coefficient, .rural, 2
.rural: times 0x99-($-$$) nop
        MOVE READ_RURAL, ADD_RURAL, rural_threshold, rural_coefficient, .next, 10
.next:  jmp .skip
.end:   popad
        ret
        times 0xe8-($-$$) db 0xCC
slot:   jmp strict near $+5
        jmp 0x590cb7
        times 248-($-$$) db 0xCC
