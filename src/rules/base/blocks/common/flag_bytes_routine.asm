; FlagBytesRoutine: carries the three flag bytes 0x7201950..0x7201952 in the
; upper three bytes of the scenario information's flag word (0x7201970)
; through the game's files. Reached from the jump at 0x483198, which took the
; place of the game's call to 0x43b060 (the flag word's transfer); the block
; makes that call first. Reading (the serialiser's mode field +8 is 1): the
; four bytes at 0x7201971 go to 0x7201950 and the flag word keeps its low
; byte. Writing: the flag bytes go into the three bytes before the
; serialiser's position pointer (+0x14), the upper bytes of the word just
; written. Continues at 0x48319d with every register as the call left it.
; Assumes: the serialiser is in esi at the hook site (the call's own ecx is
; gone after it, so the game must keep it in a saved register).
;@ owner WriteCommonFunctions
;@ extern 0x43b060 0x48319d
;@ assumes the serialiser is in esi at 0x483198; its mode is the dword at +8 and its position pointer the dword at +0x14
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e9000
        call 0x43b060
        push eax
        push ecx
        cmp dword [esi+8], 1
        jne .writing
        mov eax, [FLAG_WORD+1]
        mov [FLAG_BYTES], eax
        and dword [FLAG_WORD], 0xff
        jmp .done
.writing:
        mov eax, [esi+0x14]
        mov ecx, [FLAG_BYTES]
        mov [eax-3], cx
        shr ecx, 16
        mov [eax-1], cl
.done:  pop ecx
        pop eax
        jmp 0x48319d
        times 72-($-$$) db 0xCC
