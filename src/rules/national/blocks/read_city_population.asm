; ReadCityPopulation (0x910030): slot 0 of a place's amount array, 0 when
; the place index lies outside its kind's range (cities 0-41, passes 42-51,
; ports 52-86) or its kind is none of the three.
; Entry: ecx the place. Result in eax; ecx and edx are not kept, the rest is.
; Entry `amounts` (0x91003c), shared by the population routines: ecx the
; place; eax the address of its record's amount array (city record +0x4c,
; pass or port record +0x30), or 0 as above; edx the place's kind. ecx is
; not kept, the rest is.
; Assumes: the look-ups of the scenario object are members taking one
; argument that they remove, as the game's own callers use them.
;@ owner WritePopulationRules
;@ entry amounts
;@ extern 0x491770 0x490a10 0x490a40 0x490a70
;@ assumes 0x491770, 0x490a10, 0x490a40 and 0x490a70 are thiscall on the scenario object with one callee-removed argument
%include "rules/national/blocks/national.inc"
bits 32
org 0x910030
        call amounts
        test eax, eax
        jz .empty
        mov eax, [eax+CITY_SLOT]
.empty: ret
        times 12-($-$$) db 0xCC
amounts:
        push esi
        push edi
        mov edi, ecx                    ; the place
        push ecx
        mov ecx, SCENARIO
        call PLACE_INDEX_OF             ; eax its index
        mov edx, [edi+PLACE_KIND]
        mov esi, CITY_BY_NUMBER
        push 42
        pop ecx                         ; records of the kind
        test edx, edx
        jz .look
        sub eax, 42
        mov esi, PASS_BY_NUMBER
        mov cl, 10
        dec edx
        jz .look
        sub eax, 10
        mov esi, PORT_BY_NUMBER
        mov cl, 35
        dec edx
        jnz .none
.look:  cmp eax, ecx
        jae .none
        push eax
        mov ecx, SCENARIO
        call esi
        test eax, eax
        jz .done
        add eax, 0x30
        cmp dword [edi+PLACE_KIND], 0
        jne .done
        add eax, 0x4c-0x30
        jmp short .done
.none:  xor eax, eax
.done:  mov edx, [edi+PLACE_KIND]
        pop edi
        pop esi
        ret
        times 120-($-$$) db 0xCC
