; The frame of a supply search and the supply test.
; +0 begin: keeps the three game words 0x8a5e10, 0x8a5e14 and 0x8a5e18 in
; zoc_test's data and clears them, clears the step counter and sets the
; search flag (zoc_test +0 and +4).
; +0x28 end: puts the three words back, the first through the store
; `restore_first` (0x91203c, 6 bytes, which the troop special-effects
; writer rewrites as a jump to the next instruction when its navy option is
; off), and clears the counter and the flag.
; +0x50 supply open: 1 when the unit's supply distance is at most the range
; (the byte at `range`, 0x912063), else 0; ecx the unit.
; No arguments; results in eax; ecx and edx are not kept, the rest is.
; Assumes: the three words are the state of the game's route search that
; would let a supply route take to the water; clearing them costs the route
; as on land.
;@ owner WriteArmyRules
;@ entry search_end
;@ entry supply_open
;@ site restore_first 6
;@ value range 0x5b 1
;@ assumes 0x8a5e10, 0x8a5e14, 0x8a5e18: the route search's water state, cleared for the length of a supply search
%include "rules/army/blocks/army.inc"
%define ROUTE_WORDS     0x8a5e10
%define COUNTER         0x911ef0
%define FLAG            0x911ef4
%define SAVED           0x911f74
bits 32
org 0x912008
        push esi
        push edi
        mov esi, ROUTE_WORDS
        mov edi, SAVED
        movsd
        movsd
        movsd
        xor eax, eax
        lea edi, [esi-12]
        stosd
        stosd
        stosd
        mov [COUNTER], eax
        mov byte [FLAG], 1
        pop edi
        pop esi
        ret
        times 0x28-($-$$) int3
search_end:
        push esi
        mov esi, SAVED
        lodsd
        xchg eax, ecx
        lodsd
        xchg eax, edx
        lodsd
        times 0x34-($-$$) nop
restore_first equ $
        mov [ROUTE_WORDS], ecx
        mov [ROUTE_WORDS+4], edx
        mov [ROUTE_WORDS+8], eax
        fldz
        fstp qword [COUNTER]            ; the counter, the flag and their padding
        pop esi
        ret
        times 0x50-($-$$) int3
supply_open:
        call SUPPLY_DISTANCE
        times 0x59-($-$$) nop
range   equ $+2
        cmp eax, byte 20
        setbe al
        movzx eax, al
        ret
        times 104-($-$$) db 0xCC
