; No money or food income while a base is besieged. Each entry runs the
; instructions its jump replaced, then asks the game's siege test about the
; base; a besieged base's amount (+0x00, +0x50) or the value the game tests
; next (+0x28, +0x70) becomes 0. The game goes on after its jump.
; Reached from the jumps at 0x590527 (+0x00), 0x5906a1 (+0x28), 0x59967d
; (+0x50) and 0x5996c3 (+0x70) (CkBxNoneIncome).
; Entry: the base in esi at the first two jumps and in edi at the last two
; (there esi receives the amount). Keeps every register the replaced
; instructions do not set.
; Assumes: those registers hold the base at the four jumps; the siege test
; is a member of the game's object at 0x799895c taking the base as its one
; argument, non-zero while it is besieged.
;@ owner WriteCastleRules
;@ entry from_5906a1
;@ entry from_59967d
;@ entry from_5996c3
;@ extern 0x4ceae0 0x4b99b0 0x59052c 0x5906a6 0x599682 0x5996c8
;@ assumes esi the base at 0x590527 and 0x5906a1, edi at 0x59967d and 0x5996c3; 0x4b99b0 on 0x799895c answers non-zero for a besieged base (argument)
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x8ea728

; ZF clear while the base in %1 is besieged; eax is lost, the rest kept.
%macro besieged 1
        push ecx
        push edx
        push %1
        mov ecx, SIEGE_OBJECT
        call SIEGE_TEST
        pop edx
        pop ecx
        test eax, eax
%endmacro

from_590527:
        call 0x4ceae0               ; replaced
        push eax
        besieged esi
        pop eax
        jz .go
        xor eax, eax
.go:    jmp 0x59052c
        times 0x28-($-$$) db 0xCC

from_5906a1:
        add esp, 4                  ; replaced
        push eax
        besieged esi
        pop eax
        jz .go
        xor eax, eax
.go:    test eax, eax               ; replaced
        jmp 0x5906a6
        times 0x50-($-$$) db 0xCC

from_59967d:
        cdq                         ; replaced
        sub eax, edx
        mov esi, eax
        besieged edi
        jz .go
        xor esi, esi
.go:    jmp short amount_back
        times 0x70-($-$$) db 0xCC

from_5996c3:
        add esp, 4                  ; replaced
        push eax
        besieged edi
        pop eax
        jz .go
        xor eax, eax
.go:    test eax, eax               ; replaced
        jmp 0x5996c8

amount_back:                        ; the amount in eax too, as the replaced code left it
        mov eax, esi
        jmp 0x599682
        times 152-($-$$) db 0xCC
