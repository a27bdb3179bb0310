; Experience gains with a fixed bonus or malus: the game's amount plus the
; signed gain byte of its ability (table 0x8a82d4 + i) or aptitude
; (0x8a82d4 + 6 + j), never below 0. The writer fills the table; a row of a
; switched-off option holds 0.
; Entry `ability` (offset 0) is reached from the jump at 0x4a7134 in place
; of the game's load of the amount into ebp, and goes on at 0x4a713b with
; the amount in ebp. Entry `aptitude` (offset 0x20) is reached from the jump
; at 0x4a6e1d in place of the load into ecx; it stores the amount back into
; the game's stack slot and goes on at 0x4a6e24 with it in ecx. Both keep
; every other register.
; Assumes: the hooked code holds the ability index (0..4) and the aptitude
; index (0..5) in edi, and reads the amount from the stack slots the
; replaced loads name ([esp+0x484], [esp+0x510]).
;@ owner WriteExpGainRules
;@ entry aptitude
;@ extern 0x4a713b 0x4a6e24
;@ assumes edi holds the ability index at 0x4a7134 and the aptitude index at 0x4a6e1d
%include "rules/general/blocks/exp.inc"
bits 32
org 0x8aa2c8
ability:
        mov ebp, [esp+0x484]            ; the game's amount
        push eax
        movsx eax, byte [edi+GAIN_TABLE]
        add ebp, eax
        jns .kept
        xor ebp, ebp
.kept:  pop eax
        jmp 0x4a713b
        times 0x20-($-$$) db 0xCC
aptitude:
        mov ecx, [esp+0x510]            ; the game's amount
        push eax
        movsx eax, byte [edi+GAIN_TABLE+6]
        add ecx, eax
        jns .kept
        xor ecx, ecx
.kept:  mov [esp+0x514], ecx            ; the slot, past the saved eax
        pop eax
        jmp 0x4a6e24
        times 68-($-$$) db 0xCC
