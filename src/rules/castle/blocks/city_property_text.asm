; City properties in the game's city information text: a case of the
; game's city-text routine (field 11, set by CkBxCityProperty) that appends
; the name of every property the city has, k = 0..7, with the game's
; separator text before every name but the first, then goes on at
; 0x4c1dda as the routine's cases do. +0x48 holds the column caption
; 城市特性 (its last two characters, 特性, at +0x4c serve the city window);
; +0x54 the city view's list of seven fields, which adds field 11 to the
; game's six at 0x8bc164.
; Reached through the city-text routine's jump table entry at 0x4c1e34.
; Entry: esi the city record, edi the text being built. Keeps every register.
; Assumes: the city-text routine's cases run with esi the city record and
; edi the zero-ended text they append to, and 0x471fc0 appends the text of
; its second argument to its first (its cleanup does not matter: the stack
; is restored from ebp).
;@ owner WriteCastleRules
;@ extern 0x471fc0 0x4c1dda
;@ data caption 12
;@ data city_fields 28
;@ assumes esi the city record and edi the text at the city-text routine's cases; 0x471fc0 appends (text, extra)
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x913a08
        push ebx
        push ebp
        mov ebp, esp
        push 0                      ; [ebp-4]: a name is written
        xor ebx, ebx
.next:  bt dword [esi+CITY_PROPERTIES], ebx
        jnc .skip
        cmp byte [ebp-4], 0
        je .name
        push dword [SEPARATOR_TEXT]
        push edi
        call TEXT_APPEND
        lea esp, [ebp-4]
.name:  mov byte [ebp-4], 1
        lea eax, [ebx*8+PROPERTY_NAMES]
        push eax
        push edi
        call TEXT_APPEND
        lea esp, [ebp-4]
.skip:  inc ebx
        cmp ebx, 8
        jb .next
        mov esp, ebp
        pop ebp
        pop ebx
        jmp 0x4c1dda
        times 0x48-($-$$) db 0xCC
caption:
        db 0xAB, 0xB0, 0xA5, 0xAB, 0xAF, 0x53, 0xA9, 0xCA, 0, 0, 0xCC, 0xCC   ; 城市特性
city_fields:
        dd 1, 42, 34, 32, 31, 11, 40
        times 120-($-$$) db 0xCC
