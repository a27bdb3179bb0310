; Second and third facility levels by technique.
; kind_for: the kind a force may build for upgrade entry e: level 3
; with the entry's level-3 technique, else level 2 with its level-2
; technique, else the base kind 31 + e. store_kinds: the kind of
; every entry into the entry's game word. raise: an existing facility
; of a kind 30..59 whose entry is 0..4 becomes the kind its entry's game word
; holds, and the game refreshes it.
; Hook entries: +0xB0 from 0x5bc10f (covers mov ebx, 0x7fffffff), +0xC8
; from 0x5ec6d0 (covers the call of 0x5e44f0), +0xE8 from 0x59973e (covers
; mov eax, [esi+0x14] / test eax, eax); each goes back behind its site.
; Entry: kind_for and store_kinds take the force record in ecx (kind_for also
; e on the stack, removed); raise the facility in ecx. All keep ebx, esi,
; edi and ebp.
; Assumes: 0x4811e0 is the force record's technique test (thiscall, the
; technique as its one argument, removed; non-zero when researched); the
; force record is in edi at 0x5bc10f and in ecx at 0x5ec6d0, the facility in
; esi at 0x59973e; a facility keeps its kind at +0x08 and its virtual slot
; 0x10 (no arguments) refreshes it.
;@ owner WritePoliticRules
;@ entry store_kinds
;@ entry raise
;@ entry from_build_list
;@ entry from_build_menu
;@ entry from_facility
;@ extern 0x4811e0 0x5e44f0 0x5bc114 0x5ec6d5 0x599743
;@ assumes 0x4811e0 thiscall technique test on the force record; force record in edi at 0x5bc10f and ecx at 0x5ec6d0; facility in esi at 0x59973e with its kind at +0x08 and a refresh at virtual slot 0x10
%define FORCE_TECH      0x4811e0
%define ENTRY_OF_KIND   0x8ebbb0
%define UPGRADES        0x8ebbd0
bits 32
org 0x8ebc48
kind_for:
        push esi
        push ebx
        mov esi, ecx
        mov ebx, [esp+12]
        lea ebx, [ebx*8+UPGRADES]
        movzx eax, byte [ebx+1]
        push eax
        mov ecx, esi
        call FORCE_TECH
        test eax, eax
        jz .level2
        movzx eax, byte [ebx+3]
        jmp .done
.level2:
        movzx eax, byte [ebx]
        push eax
        mov ecx, esi
        call FORCE_TECH
        test eax, eax
        jz .base
        movzx eax, byte [ebx+2]
        jmp .done
.base:  mov eax, [esp+12]
        add eax, 31
.done:  mov ecx, esi
        pop ebx
        pop esi
        ret 4
store_kinds:
        push esi
        push ebx
        mov esi, ecx
        xor ebx, ebx
.next:  push ebx
        mov ecx, esi
        call kind_for
        mov ecx, [ebx*8+UPGRADES+4]
        mov [ecx], eax
        inc ebx
        cmp ebx, 5
        jb .next
        mov ecx, esi
        pop ebx
        pop esi
        ret
raise:
        push esi
        mov esi, ecx
        mov eax, [esi+8]
        sub eax, 30
        cmp eax, 29
        ja .keep
        movzx eax, byte [eax+ENTRY_OF_KIND]
        cmp eax, 4
        ja .keep
        mov eax, [eax*8+UPGRADES+4]
        mov eax, [eax]
        test eax, eax
        jz .keep
        cmp eax, [esi+8]
        je .keep
        mov [esi+8], eax
        mov ecx, esi
        mov eax, [ecx]
        call [eax+0x10]
.keep:  mov ecx, esi
        pop esi
        ret
        times 0xB0-($-$$) db 0xCC
from_build_list:
        pushad
        mov ecx, edi
        call store_kinds
        popad
        mov ebx, 0x7fffffff
        jmp 0x5bc114
        times 0xC8-($-$$) db 0xCC
from_build_menu:
        pushad
        call store_kinds
        popad
        call 0x5e44f0
        jmp 0x5ec6d5
        times 0xE8-($-$$) db 0xCC
from_facility:
        pushad
        mov ecx, esi
        call raise
        popad
        mov eax, [esi+0x14]
        test eax, eax
        jmp 0x599743
        times 256-($-$$) db 0xCC
