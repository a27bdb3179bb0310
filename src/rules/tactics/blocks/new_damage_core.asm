; NewDamageCore(p1, p2, p3) = p1 x k x (1 + (p3 + C) / (p2 + C)
; + (p3 - p2) / max(p2, p3)) in floating point, rounded to the nearest
; integer. A term whose divisor is 0 counts as 0 (no division by zero).
; Called by NewDamageFormula. Entry: p1, p2, p3 as stack arguments, which it
; removes. Result in eax; ecx and edx are not kept, the rest is.
;@ owner WriteTacticsRules
;@ value slope 7 4
;@ data factor 4
;@ value factor 0x6c 4
bits 32
org 0x911800
        push ebp
        mov ebp, esp
        sub esp, 8
slope   equ $+1
        mov eax, strict dword 100       ; C, written by the writer
        fld1
        mov ecx, [ebp+12]
        add ecx, eax                    ; p2 + C
        jz .no_ratio
        mov [ebp-4], ecx
        mov ecx, [ebp+16]
        add ecx, eax                    ; p3 + C
        mov [ebp-8], ecx
        fild dword [ebp-8]
        fidiv dword [ebp-4]
        faddp st1, st0
.no_ratio:
        mov ecx, [ebp+16]               ; p3
        mov edx, [ebp+12]               ; p2
        mov eax, ecx
        cmp eax, edx
        jge .larger
        mov eax, edx
.larger:
        test eax, eax
        jz .no_spread
        sub ecx, edx
        mov [ebp-8], ecx
        mov [ebp-4], eax
        fild dword [ebp-8]
        fidiv dword [ebp-4]
        faddp st1, st0
.no_spread:
        fimul dword [ebp+8]             ; x p1
        fmul dword [factor]             ; x k
        fistp dword [ebp-4]             ; the FPU's rounding: to nearest
        mov eax, [ebp-4]
        leave
        ret 12
        times 0x6c-($-$$) db 0xCC
factor: dd 0.02                         ; k, written by the writer
        times 120-($-$$) db 0xCC
