; The officer a computer force sends to a general: the first of its free
; officers that the game's test 0x5d1ea0 lets go to the general's place.
; Reached by the jump at 0x5f2828: esi the force object, ebx the general.
; Goes on at 0x5f28ee with eax that officer's number, or at 0x5f2923 when
; none may go. Keeps ebx, esi, edi, ebp.
; Assumes: the force object holds the address of its free officers' numbers
; at +0x3294 and their count at +0x3298; 0x5d1ea0 is its member taking
; (officer, place) and removing them; the game's code at 0x5f28ee takes the
; officer in eax.
;@ owner WriteAiRules
;@ extern 0x5d1ea0 0x5f28ee 0x5f2923
;@ assumes the free officers' numbers at [esi+0x3294], their count at +0x3298; 0x5d1ea0 a member of the force taking (officer, place); 0x5f28ee takes the officer in eax
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/ai/ai.inc"
bits 32
org 0x8eb708
        push edi
        push ebp
        mov edi, [esi+OFFICER_LIST]
        mov ebp, [esi+OFFICER_COUNT]
.each:  test ebp, ebp
        jle .none
        push dword [ebx+GENERAL_PLACE]
        push dword [edi]
        mov ecx, esi
        call CAN_SEARCH
        test eax, eax
        jnz .found
        add edi, 4
        dec ebp
        jmp short .each
.found: mov eax, [edi]
        pop ebp
        pop edi
        jmp 0x5f28ee
.none:  pop ebp
        pop edi
        jmp 0x5f2923
        times 120-($-$$) db 0xCC
