; Morale correction of attack (k = 0) or defence (k = 1): with the army's
; morale m and the word pair of k in `thresholds` (threshold M, then the
; largest cut R in percent; 0x8eaf64 attack, 0x8eaf68 defence), a value v
; becomes v - v x (d x R / 100) / 100 with d = (M - m) x 100 / M when m is
; at most M; above M, or with M = 0, v stays.
; Called by the ability code at 0x4969a4. Entry: ecx the army; stack
; arguments v, k, removed. Result in eax; ecx and edx are not kept, the rest
; is.
;@ owner WriteArmyRules
;@ data thresholds 8
;@ value atk_threshold 0x4c 2
;@ value atk_cut 0x4e 2
;@ value def_threshold 0x50 2
;@ value def_cut 0x52 2
%include "rules/army/blocks/army.inc"
bits 32
org 0x8eaf18
        push esi
        mov esi, [esp+12]               ; k
        mov eax, [ecx]
        call [eax+M_MORALE]
        movzx ecx, word [thresholds+esi*4]
        jecxz .keep
        sub eax, ecx
        jg .keep                        ; m above M
        neg eax                         ; M - m
        imul eax, eax, 100
        cdq
        idiv ecx                        ; d
        movzx ecx, word [thresholds+esi*4+2]
        push ecx
        call PERCENT_ROUTINE            ; d x R / 100
        push eax
        mov eax, [esp+12]
        call PERCENT_ROUTINE            ; v x that / 100
        neg eax
        add eax, [esp+8]
        jmp short .done
.keep:  mov eax, [esp+8]
.done:  pop esi
        ret 8
        times 0x4c-($-$$) int3
thresholds:
atk_threshold: dw 60
atk_cut:       dw 50
def_threshold: dw 60
def_cut:       dw 50
        times 88-($-$$) db 0xCC
