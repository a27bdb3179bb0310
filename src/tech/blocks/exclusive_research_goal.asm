; ExclusiveResearchGoal: the computer's research choice aims at its
; exclusive technologies. For each of the force's two exclusive
; technologies that is not unlocked, and each of its unlocking technologies
; not yet researched, it follows the prerequisite chain down to the first
; technology not researched whose prerequisite is researched or absent; the
; last one found (exclusive technology 1 after 0, the second unlocking
; technology after the first) is the choice. A chain longer than the 64
; technologies (a loop of prerequisites) gives nothing. When nothing is
; found the game's own choice goes on: the displaced mov ecx, [esi] and
; mov edx, [ecx+4], then 0x5d78c4.
; Reached from the jump at 0x5d78bf. Entry: ebx the force.
; Assumes: ebx the force at 0x5d78bf; the routine there has pushed ebx, esi
; and edi since its entry, takes no stack arguments and returns the chosen
; technology number in eax; eax is not live at 0x5d78bf.
;@ owner WriteExpandedTechTree
;@ extern 0x4811e0 0x5d78c4
;@ assumes ebx the force at 0x5d78bf; the routine pushed ebx, esi, edi, takes no arguments and returns the choice in eax
%include "tech/blocks/tech.inc"
bits 32
org 0x914920
        push esi
        push edi
        push ebp
        or ebp, -1                      ; the choice
        xor edi, edi                    ; k
.slot:  push edi
        push ebx
        call EXCL_OF_FORCE
        test eax, eax
        js .next
        mov esi, eax
        push eax
        push ebx
        call EXCL_UNLOCKED
        test eax, eax
        jnz .next
        push esi
        call EXCL_RECORD
        mov esi, eax
        movsx eax, byte [esi+EXCL_UNLOCK]
        call chain
        movsx eax, byte [esi+EXCL_UNLOCK+1]
        call chain
.next:  inc edi
        cmp edi, 2
        jb .slot
        mov eax, ebp
        pop ebp
        pop edi
        pop esi
        test eax, eax
        js .game
        pop edi                         ; the routine's own epilogue
        pop esi
        pop ebx
        ret
.game:  mov ecx, [esi]
        mov edx, [ecx+4]
        jmp 0x5d78c4

; ebp := the technology to research on the way to technology eax, when
; there is one; ebx the force. Keeps esi, edi.
chain:  push edi
        push TECH_COUNT                 ; steps left
        pop edi
.step:  cmp eax, TECH_COUNT - 1
        ja .done                        ; none, or no common technology
        push eax
        push eax
        mov ecx, ebx
        call RESEARCHED
        test eax, eax
        pop eax
        jnz .done                       ; researched: nothing to do here
        push eax
        push eax
        call TECH_RECORD
        mov ecx, [eax+TECH_PREREQ]
        pop eax
        test ecx, ecx
        js .found                       ; no prerequisite
        push eax
        push ecx
        push ecx
        mov ecx, ebx
        call RESEARCHED
        pop ecx
        test eax, eax
        pop eax
        jnz .found                      ; its prerequisite is researched
        mov eax, ecx
        dec edi
        jnz .step
        jmp .done
.found: mov ebp, eax
.done:  pop edi
        ret
        times 152-($-$$) db 0xCC
