; Game code rewritten in place, 96 bytes. After the game's calls to 0x4ceae0
; and 0x49d3e0 on its object 0x780b3cc, with r their result: when r is 1, or
; r mod 3 is 1 and the caller's flag word is set, the game routine 0x4c69a0
; is called with 25 and its result (divided by 3 when the flag is set) is
; added to the running total. The rest of the span is NOPs; the game goes on
; at 0x4c6f3c.
; Assumes: 0x4ceae0 and 0x49d3e0 are members of 0x780b3cc without arguments,
; 0x4ceae0's result being 0x49d3e0's object; 0x4c69a0 is a member of the
; caller's object in esi taking one argument it removes; the running total is
; edi and the flag word lies at [esp+0x10]; eax, ecx, edx are free.
;@ owner WriteFixedPatches
;@ extern 0x4ceae0 0x49d3e0 0x4c69a0
;@ assumes 0x4c6edc: esi the caller's object, edi the running total, the flag word at [esp+0x10]; 0x4ceae0, 0x49d3e0 thiscall without arguments, 0x4c69a0 thiscall with one callee-removed argument
%define GAME_OBJECT 0x780b3cc
%define FLAG_AT 0x10
bits 32
org 0x4c6edc
        mov ecx, GAME_OBJECT
        call 0x4ceae0
        mov ecx, eax
        call 0x49d3e0
        cmp eax, 1
        je .add
        cmp word [esp+FLAG_AT], 0
        je .done
        cdq
        push 3
        pop ecx
        idiv ecx
        cmp edx, 1
        jne .done
.add:   push 25
        mov ecx, esi
        call 0x4c69a0
        cmp word [esp+FLAG_AT], 0
        je .whole
        cdq
        push 3
        pop ecx
        idiv ecx
.whole: add edi, eax
.done:  times 96-($-$$) nop
        times 96-($-$$) db 0xCC
