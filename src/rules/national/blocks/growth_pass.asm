; GrowthPass (0x910d48), run by PopulationChain: unless the scenario
; object's routine 0x4829d0 answers 0, for every place with an owning city:
; its city population, then its rural population, grows by
;   g = sqrt(P) x GlobalGrowthFactor x size factor(P, low, high of its kind)
;       x (o x base), rounded to the nearest integer,
; base = mayor term + development term, o = the public-order term less the
; baseline (data bytes `city_baseline`, `rural_baseline`) held within 0 and
; 20 (city) or 40 (rural); then the big-city, harvest, technology and effect
; factors, for the rural population the extra rural growth added; the
; change actually made is noticed for the place, and the two conversions
; run. GlobalGrowthFactor (0x910ed4) and the size thresholds (0x910ed8,
; three dwords each: city low, city high, rural low, rural high) lie behind
; the block; the writer fills them while the population system is on.
; Keeps every register.
; Assumes: 0x4829d0 is a member of the scenario object without arguments
; and 0x487920 a member of a place giving its owning city's number.
;@ owner WritePopulationRules
;@ extern 0x4829d0 0x490d00 0x487920 0x490a10
;@ data routines 32
;@ data city_baseline 1
;@ data rural_baseline 1
;@ assumes 0x4829d0 thiscall on the scenario object without arguments; 0x487920 thiscall on a place without arguments, the owning city's number
%include "rules/national/blocks/national.inc"
%define BASELINE_GAP 0x87               ; rural_baseline - city_baseline
bits 32
org 0x910d48
        pushad
        mov ecx, SCENARIO
        call GROWTH_DAY
        test eax, eax
        jz .end
        xor ebx, ebx                    ; place number
.place: push ebx
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .next
        mov esi, eax
        mov ecx, eax
        call OWNING_CITY
        push eax
        mov ecx, SCENARIO
        call CITY_BY_NUMBER
        test eax, eax
        jz .next
        mov edi, eax                    ; the owning city's record
        xor ebp, ebp                    ; the city population
        call half
        push eax
        inc ebp                         ; the rural population
        call half
        pop ecx
        add eax, ecx
        push esi
        push 5
        push eax
        call NOTIFY
        call CITY_TO_RURAL
        call RURAL_TO_CITY
.next:  inc ebx
        cmp ebx, 87
        jb .place
.end:   popad
        ret
; By population (ebp 0 city, 1 rural): read, development term, effect
; factor, add.
routines:
reads:   dd READ_CITY, READ_RURAL
devs:    dd DEV_CITY, DEV_RURAL
effects: dd CITY_EFFECT, RURAL_EFFECT
adds:    dd ADD_CITY, ADD_RURAL
        times 0x95-($-$$) db 0xCC
city_baseline:  db 80                   ; written by the writer
; One population's growth (ebp which): the change actually made in eax.
half:   call [ebp*4+devs]
        push eax
        call MAYOR_TERM
        add [esp], eax                  ; base
        call PUBLIC_ORDER
        imul ecx, ebp, BASELINE_GAP
        movsx ecx, byte [ecx+city_baseline]
        sub eax, ecx
        push 0
        lea ecx, [ebp+1]
        imul ecx, ecx, 20
        push ecx
        call CLAMP_ROUTINE
        imul eax, [esp]
        mov [esp], eax                  ; o x base
        mov ecx, esi
        call [ebp*4+reads]
        push eax                        ; P
        mov ecx, [esi+PLACE_KIND]
        imul edx, ebp, 0x18
        lea edx, [edx+ecx*4]
        push dword [edx+SIZE_THRESHOLDS+12]
        push dword [edx+SIZE_THRESHOLDS]
        push eax
        call SIZE_FACTOR
        push eax
        fild dword [esp+4]
        fsqrt
        fmul dword [GROWTH_FACTOR]
        fmul dword [esp]
        fimul dword [esp+8]
        fistp dword [esp+8]
        add esp, 8
        pop eax                         ; g
        jmp short factors
        times 0x11c-($-$$) db 0xCC
rural_baseline: db 60                   ; written by the writer
factors:
        call BIG_CITY_FACTOR
        push ebp
        call HARVEST_FACTOR
        call TECH_FACTOR
        call [ebp*4+effects]
        test ebp, ebp
        jz .add
        push eax
        call EXTRA_RURAL
        pop ecx
        add eax, ecx
.add:   push eax
        mov ecx, esi
        call [ebp*4+adds]
        ret
        times 396-($-$$) db 0xCC
