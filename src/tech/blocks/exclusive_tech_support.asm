; ExclusiveTechSupport: the force-exclusive technologies for the game.
;   EXCL_OF_FORCE (force, k): exclusive technology k (0 or 1) of the force,
;     from bytes +12 and +13 of its state title; -1 for none.
;   EXCL_RECORD (n): the record of exclusive technology n (0 to 127), else 0.
;   EXCL_UNLOCKED (force, n): 1 when n's record exists and both common
;     technologies it names as unlocking ones are researched by the force
;     (an unlocking technology of -1 names none).
;   EXCL_GRANTS (record, effect): 1 when one of the record's four effect
;     numbers is the effect; 0xffff and above (none) never match.
;   GENERAL_EXCL_EFFECT (general, effect): 1 when the general's force has,
;     among its two exclusive technologies, an unlocked one that grants it.
;   `skill_hook`, reached from the jump at 0x4890f4 in the combined-skill
;     base code's has-skill test (ecx the general, eax the effect, its
;     argument still on the stack): answers 1 for the test at once when
;     the general's force grants the effect; otherwise redoes the displaced
;     cmp eax, 65000 and goes on at 0x4890f9 with its flags.
;   `treasure_hook`, reached from the jump at 0x8ea330 that replaces the
;     treasure marking routine's epilogue (esi the general, ebp the stride,
;     its four saved registers and arguments buffer, count, base above the
;     return address): sets buffer entry i x stride to 1 for each effect
;     base + i (i below count) the force grants, then ends that routine
;     as its epilogue did.
; All stdcall; results in eax; ecx and edx are not kept.
; EXCL_OF_FORCE takes k 0 and 1 only: a state title holds two exclusive
; bytes (+12, +13), and its bytes from +14 are the disabled set; k 2 and 3
; answer -1.
; Assumes: the general object's dword +0x94 is his force's number; the force
; and state title look-ups 0x490aa0 and 0x490c30 are scenario members with
; one callee-removed argument.
;@ owner WriteExpandedTechTree
;@ entry excl_record
;@ entry excl_unlocked
;@ entry excl_grants
;@ entry general_excl_effect
;@ entry skill_hook
;@ entry treasure_hook
;@ extern 0x490aa0 0x490c30 0x4811e0 0x4890f9
;@ assumes general dword +0x94 his force's number; 0x490aa0 and 0x490c30 scenario members with one callee-removed argument
%include "tech/blocks/tech.inc"
bits 32
org 0x9141e8
excl_of_force:
        or eax, -1
        cmp dword [esp+8], 1
        ja .done                        ; unsigned: negative k too
        mov ecx, [esp+4]
        jecxz .done
        push dword [ecx+FORCE_TITLE]
        mov ecx, SCENARIO
        call STATE_TITLE_OF
        test eax, eax
        jz .none
        mov ecx, [esp+8]
        movsx eax, byte [eax+ecx+TITLE_EXCLUSIVE]
        ret 8
.none:  or eax, -1
.done:  ret 8

        times 0x38-($-$$) db 0xCC       ; EXCL_RECORD
excl_record:
        mov eax, [esp+4]
        cmp eax, EXCL_COUNT
        jae .none                       ; unsigned: negative n too
        imul eax, eax, EXCL_RECORD_SIZE
        add eax, EXCL_RECORDS
        ret 4
.none:  xor eax, eax
        ret 4

        times 0x58-($-$$) db 0xCC       ; EXCL_UNLOCKED
excl_unlocked:
        push esi
        push edi
        push dword [esp+16]             ; n
        call EXCL_RECORD
        test eax, eax
        jz .done
        mov esi, eax
        xor edi, edi
.unlock:
        movsx eax, byte [esi+edi+EXCL_UNLOCK]
        test eax, eax
        js .next                        ; names none
        push eax
        mov ecx, [esp+16]               ; force
        call RESEARCHED
        test eax, eax
        jz .done
.next:  inc edi
        cmp edi, 2
        jb .unlock
        xor eax, eax
        inc eax
.done:  pop edi
        pop esi
        ret 8

        times 0x90-($-$$) db 0xCC       ; EXCL_GRANTS
excl_grants:
        mov edx, [esp+4]
        mov eax, [esp+8]
        cmp eax, 0xffff
        jae .no
        push 4
        pop ecx
.effect:
        cmp [edx+ecx*2+EXCL_EFFECTS-2], ax
        je .yes
        loop .effect
.no:    xor eax, eax
        ret 8
.yes:   xor eax, eax
        inc eax
        ret 8

        times 0xb8-($-$$) db 0xCC       ; GENERAL_EXCL_EFFECT
general_excl_effect:
        push ebx
        push esi
        push edi
        mov ecx, [esp+16]               ; general
        jecxz .no
        push dword [ecx+GENERAL_FORCE]
        mov ecx, SCENARIO
        call FORCE_OF_NUMBER
        mov ebx, eax                    ; force (none: EXCL_OF_FORCE answers -1)
        xor edi, edi                    ; k
.slot:  push edi
        push ebx
        call EXCL_OF_FORCE
        test eax, eax
        js .next
        mov esi, eax
        push dword [esp+20]             ; effect
        push eax
        call EXCL_RECORD
        push eax
        call EXCL_GRANTS
        test eax, eax
        jz .next
        push esi
        push ebx
        call EXCL_UNLOCKED
        test eax, eax
        jnz .done
.next:  inc edi
        cmp edi, 2
        jb .slot
.no:    xor eax, eax
.done:  pop edi
        pop esi
        pop ebx
        ret 8

        times 0x110-($-$$) db 0xCC      ; 0x9142f8
skill_hook:
        push ecx
        push eax
        push eax                        ; effect
        push ecx                        ; general
        call GENERAL_EXCL_EFFECT
        test eax, eax
        pop eax
        pop ecx
        jnz .yes
        cmp eax, 65000
        jmp 0x4890f9
.yes:   xor eax, eax
        inc eax
        ret 4

        times 0x130-($-$$) db 0xCC      ; 0x914318
treasure_hook:
        xor edi, edi                    ; i
.next:  cmp edi, [esp+24]               ; count
        jae .end
        mov eax, [esp+28]               ; base
        add eax, edi
        push eax
        push esi
        call GENERAL_EXCL_EFFECT
        test eax, eax
        jz .skip
        mov eax, edi
        imul eax, ebp
        add eax, [esp+20]               ; buffer
        mov byte [eax], 1
.skip:  inc edi
        jmp .next
.end:   pop ebp
        pop ebx
        pop edi
        pop esi
        ret 12
        times 368-($-$$) db 0xCC
