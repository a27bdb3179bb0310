; The current year of the game's date record, in place of the game's
; routine: ten-day periods t = [+0x5c] + [+0x10] / 10 + 3 x ([+0xc] - 1)
; are carried into the year [+0x8] at 36 a year; from a year of 0 or less a
; result that is not negative is one higher, so no year 0 exists.
; Entry: the game's own, at 0x4824b0: ecx the date record; answers the year
; in eax. Keeps ebx, esi, edi, ebp.
; Assumes: no stack arguments (plain ret), as the routine's callers use it.
;@ owner WriteOthersRules
;@ assumes ecx the date record at 0x4824b0; no stack arguments
%define DATE_YEAR    0x08
%define DATE_MONTH   0x0c
%define DATE_DAY     0x10
%define DATE_PERIODS 0x5c
bits 32
org 0x4824b0
        push ebx
        mov eax, [ecx+DATE_DAY]
        cdq
        mov ebx, 10
        idiv ebx
        add eax, [ecx+DATE_PERIODS]
        mov edx, [ecx+DATE_MONTH]
        lea edx, [edx+edx*2-3]
        add eax, edx
        cdq
        mov ebx, 36
        idiv ebx
        mov edx, [ecx+DATE_YEAR]
        add eax, edx
        test edx, edx
        jg .done
        test eax, eax
        js .done
        inc eax
.done:  pop ebx
        ret
        times 56-($-$$) db 0xCC
