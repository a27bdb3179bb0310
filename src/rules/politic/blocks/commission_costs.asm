; Commissioned corps: for an object that its virtual slot 0x48 accepts (a
; commissioned corps), 256 (one more than any cost) into the cost words of
; commands 9 and 10 unless `keep_general_jump` skips them, and into that of
; command 19 unless `keep_building_jump` skips it. Called from the slot of
; cost_refresh after the refresh.
; Entry: ecx the object. Every register is kept.
; Assumes: the object's routine-table slot 0x48 thiscall without arguments
; answers non-zero for a commissioned corps.
;@ owner WritePoliticRules
;@ value keep_general_jump 0x12 1
;@ value keep_building_jump 0x1e 1
;@ assumes the object's routine-table slot 0x48 thiscall without arguments, non-zero for a commissioned corps
bits 32
org 0x8eba58
        pushad
        mov eax, [ecx]
        call [eax+0x48]
        test eax, eax
        jz .done
        mov eax, 0x100
        nop
        nop
keep_general_jump equ $+1
        jmp short $+2+10            ; displacement 0 with the option on
        mov [0x84c8c0], eax
        mov [0x84cd50], eax
keep_building_jump equ $+1
        jmp short $+2+5
        mov [0x84c32c], eax
.done:  popad
        ret
        times 40-($-$$) db 0xCC
