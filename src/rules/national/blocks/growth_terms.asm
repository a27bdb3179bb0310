; Terms of population growth. The public-order term (0x910aa0): byte +0x85
; of the owning city's record, 10 less for passes and ports, held within 0
; and 100; its closing return at `order_return` (0x910aba) is followed by
; filler, as the internal-affairs rules replace it by a jump into their own
; block. The mayor term (`mayor`, 0x910ac0): the attribute (value slot
; `attribute`, the combo's item index) of the owning city's governor / 2,
; 0 without one. The size factor (`size_factor`, 0x910af8) of a population
; P with thresholds X and Y: X / (P + (X - P) / 16) below X (an arithmetic
; shift), Y / (2 P) above Y, else 1.0, as single-precision bits.
; Entry of the terms: esi the place, edi the owning city's record; result in
; eax; the public-order term keeps every other register, the mayor term
; ecx and edx not. Entry of the size factor: (P, X, Y) on the stack,
; removed; result in eax; keeps every register but eax and ecx.
; Assumes: the governor's general number is the record's dword +0x34; the
; general look-up and the attribute routine take one argument they remove.
;@ owner WritePopulationRules
;@ entry mayor
;@ entry size_factor
;@ site order_return 5
;@ value attribute 0x43 1
;@ extern 0x490b00 0x47a630 0x489030
;@ assumes the governor's general number at city record +0x34; 0x490b00 thiscall on the scenario object and 0x489030 on the general, one callee-removed argument each
%include "rules/national/blocks/national.inc"
bits 32
org 0x910aa0
order:  movzx eax, byte [edi+CITY_ORDER]
        cmp dword [esi+PLACE_KIND], 0
        je .held
        sub eax, 10
.held:  push 0
        push 100
        call CLAMP_ROUTINE
        nop
order_return:
        ret
        times 0x20-($-$$) db 0xCC
mayor:  push dword [edi+CITY_GOVERNOR]
        mov ecx, SCENARIO
        call GENERAL_BY_NUMBER
        test eax, eax
        jz .none
        push eax
        mov ecx, eax
        call IS_VALID
        pop ecx
        test eax, eax
        jz .none
        times 0x42-($-$$) nop
attribute equ $+1
        push strict byte 3              ; written by the writer
        call ATTRIBUTE
        shr eax, 1
.none:  ret
        times 0x58-($-$$) db 0xCC
size_factor:
        mov eax, [esp+4]                ; P
        mov ecx, [esp+8]                ; X
        cmp eax, ecx
        jge .high
        sub ecx, eax
        sar ecx, 4
        add ecx, eax
        push ecx
        fild dword [esp+12]
        fidiv dword [esp]
        jmp short .out
.high:  mov ecx, [esp+12]               ; Y
        cmp eax, ecx
        jle .one
        add eax, eax
        push eax
        fild dword [esp+16]
        fidiv dword [esp]
.out:   fstp dword [esp]
        pop eax
        ret 12
.one:   mov eax, 0x3f800000             ; 1.0
        ret 12
        times 160-($-$$) db 0xCC
