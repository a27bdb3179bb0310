; ConscriptionScaling: at the end of the game's conscription-amount routine,
; for a place whose total population (city plus rural) is at most N (value
; slot `threshold`), the amount becomes percent(amount, 200 - 200 N / (N +
; total)); then the routine's own end, which the jump replaced.
; N is 200000 as built in, and every Apply writes the block with it; while
; the population system is on the writer then fills the slot from the
; cities' caps in force (180000 with the default caps). With the system off
; the 200000 stays, but the jump at 0x5c3774 is then the game's own bytes,
; so the block is not reached.
; Reached from the jump at 0x5c3774; goes on at 0x5c3779.
; Entry: esi the amount, edi the place; the routine's saved edi, ebx and ebp
; on the stack (ebx and ebp free before they are popped).
; Assumes: the routine holds its place in edi and returns esi (its pop edi,
; pop ebx, pop ebp, mov eax, esi at 0x5c3774).
;@ owner WritePopulationRules
;@ extern 0x5c3779
;@ value threshold 0x13 4
;@ assumes edi the place and esi the amount at 0x5c3774, before the routine's pops
%include "rules/national/blocks/national.inc"
bits 32
org 0x910fe0
        mov ecx, edi
        call READ_CITY
        xchg eax, ebx
        mov ecx, edi
        call READ_RURAL
        add eax, ebx                    ; the total
        nop
threshold equ $+1
        mov ebp, strict dword 200000    ; written by the writer while the system is on
        cmp eax, ebp
        jg .done
        add eax, ebp
        xchg eax, ecx                   ; N + total
        imul eax, ebp, 200
        cdq
        idiv ecx
        neg eax
        add eax, 200
        push eax
        xchg eax, esi
        call PERCENT_ROUTINE
        xchg eax, esi
.done:  pop edi                         ; the routine's end
        pop ebx
        pop ebp
        mov eax, esi
        jmp 0x5c3779
        times 72-($-$$) db 0xCC
