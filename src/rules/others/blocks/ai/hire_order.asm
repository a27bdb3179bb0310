; The order of a recruiting round's list: nearest to the recruiting city
; first, then the generals the force wants most, then in record order (the
; sort is stable). Insertion sort over the game's list at 0x99c7888.
; Called by the recruiting round with ebp the force object. Keeps every
; register.
;@ owner WriteAiRules
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/ai/ai.inc"
bits 32
org 0x8eb990
        pushad
        mov esi, 1
.outer: cmp esi, [HIRE_LIST]
        jae .done
        mov edi, esi
.inner: test edi, edi
        jz .next
        mov ebx, [HIRE_LIST+edi*4]  ; the one before
        call CANDIDATE_KEY
        push edx
        push eax
        mov ebx, [HIRE_LIST+4+edi*4]
        call CANDIDATE_KEY
        pop ecx
        cmp eax, ecx
        pop ecx
        jl .swap
        jne .next
        cmp edx, ecx
        jge .next
.swap:  mov eax, [HIRE_LIST+edi*4]
        xchg eax, [HIRE_LIST+4+edi*4]
        mov [HIRE_LIST+edi*4], eax
        dec edi
        jmp short .inner
.next:  inc esi
        jmp short .outer
.done:  popad
        ret
        times 112-($-$$) db 0xCC
