; Years before the common era. With them on, the scenarios hold every year
; 4000 higher, so the game's own date arithmetic never meets a year of 0 or
; less; these entries bring the year back where it is shown or counted:
; - year_shown (jump at 0x631e31, in place of a call of the year routine
;   0x4824b0): the year less 4000, back to 0x631e36; the game's own format
;   behind that site shows a year of 0 or less as the plain number, without
;   "前": where it pushes that format is not known, so no hook uses the
;   texts' "前%d年";
; - day_count (calls at 0x63ade7 and 0x63b256, in place of calls of the day
;   count routine 0x482480): its day count plus 4000 x 360 days;
; - dated_name, list_row, month_row, day_row (jumps at 0x638ece, 0x54ca6e,
;   0x4f8e09 and 0x4f8eff): do the two instructions their site held and,
;   for a year of 0 or less, show "前" and the year's absolute value through
;   our Big5 texts;
; - day_years (jump at 0x4f8ee6): the day count less the 4000 years before
;   it is divided into years, then the site's own mov ecx, 360.
; Assumes: at each format site the year is the register the site pushes
; (ecx at 0x638ece and 0x4f8eff, eax at 0x54ca6e, edx at 0x4f8e09) and the
; format text's address was pushed just before it ([esp] at the jump); at
; 0x4f8ee6 eax holds the day count about to be divided; the day count routine
; takes no stack arguments.
;@ owner WriteOthersRules
;@ entry day_count
;@ entry dated_name
;@ entry list_row
;@ entry month_row
;@ entry day_years
;@ entry day_row
;@ extern 0x4824b0 0x482480 0x631e36 0x638ed3 0x54ca73 0x4f8e0e 0x4f8eeb 0x4f8f04
;@ assumes the year in the register each format site pushes, the format text's address at [esp]; eax the day count at 0x4f8ee6; no stack arguments for 0x482480
%define YEAR_TEXT       0x8ecda8
%define DATED_NAME_TEXT 0x8ecdb0
%define LIST_ROW_TEXT   0x8ecdc4
%define MONTH_TEXT      0x8ecddc
%define DAY_TEXT        0x8ecdec
%define YEAR_OFFSET     4000
%define DAY_OFFSET      4000*360

; Shows a year of 0 or less in `reg` through `text`: the absolute value, and
; the BC text in place of the format pushed before.
%macro bc_year 2
        test %1, %1
        jg %%shown
        neg %1
        mov dword [esp], %2
%%shown:
%endmacro

bits 32
org 0x8ece00
year_shown:
        call 0x4824b0
        sub eax, YEAR_OFFSET
        jmp 0x631e36
        times 0x20-($-$$) db 0xCC
day_count:
        call 0x482480
        add eax, DAY_OFFSET
        ret
        times 0x30-($-$$) db 0xCC
dated_name:
        bc_year ecx, DATED_NAME_TEXT
        push ecx
        lea eax, [esp+0x2c]
        jmp 0x638ed3
        times 0x60-($-$$) db 0xCC
list_row:
        bc_year eax, LIST_ROW_TEXT
        push eax
        lea ecx, [edi+ebx+1]
        jmp 0x54ca73
        times 0x88-($-$$) db 0xCC
month_row:
        bc_year edx, MONTH_TEXT
        push edx
        lea eax, [esp+0x20]
        jmp 0x4f8e0e
        times 0xa8-($-$$) db 0xCC
day_years:
        sub eax, DAY_OFFSET
        mov ecx, 360
        jmp 0x4f8eeb
        times 0xb8-($-$$) db 0xCC
day_row:
        bc_year ecx, DAY_TEXT
        push ecx
        lea edx, [esp+0x24]
        jmp 0x4f8f04
        times 248-($-$$) db 0xCC
