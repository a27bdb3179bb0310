; Random scenario generator, first piece: the guarded draw and the city pass.
; The city pass gives every corps as many cities as it held, grouped: while
; a corps has cities left to place, the one with the most left (the highest
; number on a tie) receives a random free city among the free neighbours of
; the cities it received, or among all free cities when there is none; the
; first city still holding its contents and the chosen one exchange what
; moves with an owner (SWAP_CITIES); the populations stay with their city.
; Entries: guarded_draw (offset 0; stdcall, one argument), city_pass (no
; arguments). Keep ebx, esi, edi, ebp.
; Assumes: a city record's six neighbour slots are dwords at +0x14 (as the
; diplomacy blocks read them), its owner the corps dword at +0x38.
;@ owner WriteOthersRules
;@ entry city_pass
;@ extern 0x472150
;@ assumes a city's six neighbour slots are dwords at +0x14, its owner the corps dword at +0x38
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/scenario.inc"
bits 32
org 0x8ec580
guarded_draw:
        mov eax, [esp+4]
        test eax, eax
        jle .none
        push ebp
        mov ebp, esp
        push eax
        call RANDOM_RANGE
        mov esp, ebp
        pop ebp
        ret 4
.none:  xor eax, eax
        ret 4
        times 0x20-($-$$) db 0xCC
city_pass:
        pushad
        xor eax, eax
        mov edi, LEFT_TO_PLACE
        mov ecx, MAX_OWNER+1
        rep stosb
        xor ebx, ebx
        mov esi, CITIES
.init:  mov eax, [esi+CITY_OWNER]
        cmp eax, MAX_OWNER
        jbe .owned
        mov al, NO_OWNER
        jmp short .set
.owned: inc byte [LEFT_TO_PLACE+eax]
.set:   mov [OLD_OWNER+ebx], al
        mov byte [NEW_OWNER+ebx], NO_OWNER
        add esi, CITY_SIZE
        inc ebx
        cmp ebx, CITY_COUNT
        jb .init
.round: xor edx, edx                ; the most left
        xor ecx, ecx
.most:  movzx eax, byte [LEFT_TO_PLACE+ecx]
        cmp eax, edx
        jb .fewer
        mov edx, eax
        mov ebp, ecx                ; the owner to serve
.fewer: inc ecx
        cmp ecx, MAX_OWNER
        jbe .most
        test edx, edx
        jz .done
        xor edi, edi                ; candidates
        xor ebx, ebx
.given: movzx eax, byte [NEW_OWNER+ebx]
        cmp eax, ebp
        jne .next_given
        imul esi, ebx, CITY_SIZE
        add esi, CITIES+CITY_NEIGHBOURS
        mov ecx, NEIGHBOUR_SLOTS
.slot:  mov eax, [esi]
        cmp eax, CITY_COUNT-1
        ja .next_slot
        cmp byte [NEW_OWNER+eax], NO_OWNER
        jne .next_slot
        push ecx
        mov ecx, edi
        jecxz .add
.seen:  cmp [CANDIDATES+ecx-1], al
        je .listed
        loop .seen
.add:   mov [CANDIDATES+edi], al
        inc edi
.listed:
        pop ecx
.next_slot:
        add esi, 4
        loop .slot
.next_given:
        inc ebx
        cmp ebx, CITY_COUNT
        jb .given
        test edi, edi
        jnz .draw
        xor ebx, ebx                ; no free neighbour: any free city
.free:  cmp byte [NEW_OWNER+ebx], NO_OWNER
        jne .taken
        mov [CANDIDATES+edi], bl
        inc edi
.taken: inc ebx
        cmp ebx, CITY_COUNT
        jb .free
.draw:  push edi
        call guarded_draw
        movzx edx, byte [CANDIDATES+eax]
        xor ebx, ebx                ; the first city still holding its contents
.first: movzx eax, byte [OLD_OWNER+ebx]
        cmp eax, ebp
        jne .not_it
        cmp byte [NEW_OWNER+ebx], NO_OWNER
        je .found
.not_it:
        inc ebx
        cmp ebx, CITY_COUNT
        jb .first
        jmp short .done
.found: mov eax, ebp
        mov [NEW_OWNER+edx], al
        dec byte [LEFT_TO_PLACE+ebp]
        cmp ebx, edx
        je .round
        mov al, [OLD_OWNER+ebx]
        xchg al, [OLD_OWNER+edx]
        mov [OLD_OWNER+ebx], al
        push edx
        push ebx
        call SWAP_CITIES
        jmp .round
.done:  popad
        ret
        times 360-($-$$) db 0xCC
