; A computer force's recruiting round, in place of the game's routine at
; 0x5f29b0: n = its search points / the search cost, at most its free
; officers (nothing when the cost or n is 0); every general who passes the
; game's tests (not excluded by 0x489e90, willing by 0x489fe0 with 48), is
; not of this force and stands in a place without owner or of this force
; joins the game's list; the list is ordered (hire_order) and its generals
; are recruited in that order until n came, each lowering the game's count
; at 0x99cab30; then the list is emptied and the routine answers 1.
; candidate_key: ebx a general's number, ebp the force object: eax the
; distance of his place from the recruiting city, edx minus the force's
; wish for him. Keeps ebx, esi, edi, ebp.
; Entry (offset 0): the jump at 0x5f29b0, the routine's first instruction;
; ecx the force object. Keeps ebx, esi, edi, ebp.
; Assumes: the routine takes no stack arguments; the force object answers
; its number through routine slot 0x40, as corps and places do; 0x5f27f0 is
; the game's recruit of one general (the routine whose officer search the
; hook at 0x5f2828 replaces), a member of the force object taking the
; general's number; the game's list at 0x99c7888 is a count, then the
; numbers; the recruiting city is the place of the force's ruler.
;@ owner WriteAiRules
;@ entry candidate_key
;@ extern 0x5d1f30 0x489e90 0x489fe0 0x490ad0 0x490d00 0x5f27f0 0x47b480 0x5de300
;@ assumes no stack arguments at 0x5f29b0, ecx the force object; force number at routine slot 0x40; 0x5f27f0 recruits one general for the force; the list at 0x99c7888 a count then numbers; the recruiting city the ruler's place
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/ai/ai.inc"
%define WILLING 48
bits 32
org 0x8eb780
hire_round:
        pushad
        mov ebp, ecx
        push ebp
        call SEARCH_COST
        add esp, 4
        test eax, eax
        jle .end
        mov ecx, eax
        mov eax, [ebp+SEARCH_POINTS]
        cdq
        idiv ecx
        cmp eax, [ebp+FREE_OFFICERS]
        jle .fits
        mov eax, [ebp+FREE_OFFICERS]
.fits:  test eax, eax
        jle .end
        push eax                    ; [esp+4]: recruits still wanted
        mov ecx, ebp
        mov eax, [ecx]
        call [eax+FORCE_NUMBER]
        push eax                    ; [esp]: the force's number
        mov eax, [ebp+FORCE_RULER]
        imul eax, eax, GENERAL_SIZE
        mov eax, [eax+GENERALS+GENERAL_PLACE]
        mov [RECRUIT_CITY], eax
        and dword [HIRE_LIST], 0
        xor ebx, ebx
        mov esi, GENERALS
.each:  mov ecx, esi
        call IS_RECRUITABLE
        test eax, eax
        jnz .next
        mov eax, [esi+GENERAL_CORPS]
        cmp eax, MAX_OWNER
        ja .other
        push eax
        mov ecx, SCENARIO
        call CORPS_BY_NUMBER
        test eax, eax
        jz .other
        mov ecx, eax
        mov eax, [ecx]
        call [eax+FORCE_NUMBER]
        cmp eax, [esp]
        je .next
.other: push WILLING
        mov ecx, esi
        call WILL_LISTEN
        test eax, eax
        jz .next
        push dword [esi+GENERAL_PLACE]
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .next
        mov ecx, eax
        mov eax, [ecx]
        call [eax+FORCE_NUMBER]
        test eax, eax
        js .listed
        cmp eax, [esp]
        jne .next
.listed:
        mov eax, [HIRE_LIST]
        mov [HIRE_LIST+4+eax*4], ebx
        inc dword [HIRE_LIST]
.next:  add esi, GENERAL_SIZE
        inc ebx
        cmp ebx, GENERAL_COUNT
        jb .each
        call HIRE_ORDER
        xor esi, esi
.recruit:
        cmp esi, [HIRE_LIST]
        jae .done
        cmp dword [esp+4], 0
        jle .done
        push dword [HIRE_LIST+4+esi*4]
        mov ecx, ebp
        call RECRUIT_ONE
        test eax, eax
        jz .skip
        dec dword [esp+4]
        dec dword [RECRUITS_LEFT]
.skip:  inc esi
        jmp short .recruit
.done:  add esp, 8
        and dword [HIRE_LIST], 0
.end:   popad
        mov eax, 1
        ret
        times 0x1e0-($-$$) db 0xCC
candidate_key:
        imul eax, ebx, GENERAL_SIZE
        push dword [eax+GENERALS+GENERAL_PLACE]
        push dword [RECRUIT_CITY]
        mov ecx, SCENARIO
        call DISTANCE
        push eax
        push ebx
        mov ecx, ebp
        call HIRE_VALUE
        neg eax
        mov edx, eax
        pop eax
        ret
        times 528-($-$$) db 0xCC
