; Model colours of combined cavalry.
; +0 from 0x412025 (after push eax): the store the jump replaced (the
;  model's unit number, edx, into the model at +0x30), then the low four
;  bits of the model's flag byte (+0x34) := v + 1 for a unit (the game's
;  look-up 0x490e70 of that number) whose current kind is 4 and whose
;  variant v has v + 1 <= 4, else 0; back to 0x41202b (pop eax).
; +0x40 from 0x40327f: the model colour := (the flag value in eax << 24) OR
;  `colours`[m], m the flag's low four bits, above 4 counting as 0; back to
;  0x403284 with the colour in eax.
; `colours` (0x913388): five dwords, entry 0 the grey of plain models, 1 to
;  4 the variants' (0x91338c .. 0x913398), window colour values.
; Assumes: at 0x412025 esi is the model and edx its unit number, and the
;  seven bytes there held mov [esi+0x30], edx; the flag byte is +0x34; at
;  0x40327f eax holds the model's flag byte; ecx and edx are free at both.
;@ owner WriteArmyRules
;@ entry colour
;@ extern 0x490e70 0x41202b 0x403284
;@ data colours 20
;@ value colour_1 0x64 4
;@ value colour_2 0x68 4
;@ value colour_3 0x6c 4
;@ value colour_4 0x70 4
;@ assumes 0x412025: esi the model, edx its unit number, the replaced code mov [esi+0x30], edx; model flags at +0x34; 0x40327f: eax the flag byte; ecx, edx free
%include "rules/army/blocks/army.inc"
%define MODEL_UNIT      0x30
%define MODEL_FLAGS     0x34
%define VARIANT_OF      0x913408
bits 32
org 0x913328
        mov [esi+MODEL_UNIT], edx
        push edx
        mov ecx, SCENARIO
        call ARMY_BY_NUMBER
        xor edx, edx
        test eax, eax
        jz .mark
        cmp dword [eax+UNIT_KIND], HORSE
        jne .mark
        mov ecx, eax
        call VARIANT_OF
        lea edx, [eax+1]
        cmp edx, 4
        jbe .mark
        xor edx, edx
.mark:  and byte [esi+MODEL_FLAGS], 0xf0
        or [esi+MODEL_FLAGS], dl
        jmp 0x41202b
        times 0x40-($-$$) int3
colour:
        movzx ecx, al
        and ecx, 0x0f
        cmp ecx, 4
        jbe .known
        xor ecx, ecx
.known: shl eax, 24
        or eax, [colours+ecx*4]
        jmp 0x403284
        times 0x60-($-$$) int3
colours:
        dd 0x00808080
colour_1: dd 0x00808080
colour_2: dd 0x00c08080
colour_3: dd 0x008080c0
colour_4: dd 0x0080c080
        times 120-($-$$) db 0xCC
