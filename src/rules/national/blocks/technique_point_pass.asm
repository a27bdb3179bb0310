; TechniquePointPass (0x910f10), run by PopulationChain: for every place,
; points = TechniquePointScale(round(sqrt(city population)), city
; coefficient + 5 with skill effect 295) + TechniquePointScale(round(sqrt(
; rural population)), rural coefficient + 2 with effect 296), the
; coefficients being value slots; the game's point routine adds them to
; the place's force when that force is valid. The call of the point routine
; at `point_call` (0x910fad) is where the academic-city bonus jumps in; it
; comes back to `points_done`.
; Keeps esp only (PopulationChain saves the registers around it).
; Assumes: slot 0x40 of a place's routine table gives its force number; the
; skill-effect test is the place's
; routine-table slot 0x58 thiscall with one callee-removed argument; the
; force look-up and the point routine take their arguments as given and
; remove them.
;@ owner WritePopulationRules
;@ entry points_done
;@ site point_call 5
;@ value city_coefficient 0x3f 1
;@ value rural_coefficient 0x6e 1
;@ extern 0x490d00 0x490aa0 0x47a630 0x4b6580
;@ assumes slot 0x40 thiscall on a place without arguments (its force number); the skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument; 0x490aa0 on the scenario object and 0x4b6580 on 0x799895c with (force, points, force), callee-removed
%include "rules/national/blocks/national.inc"
%macro ROUNDED_ROOT 1                   ; population routine: pushes the rounded square root
        mov ecx, esi
        call %1
        push eax
        fild dword [esp]
        fsqrt
        fistp dword [esp]
%endmacro
%macro EFFECT_BONUS 2                   ; effect, bonus: eax the bonus with the effect, else 0
        mov eax, %1
        call effect
        and eax, %2
%endmacro
bits 32
org 0x910f10
        mov ebp, SCENARIO
        push 86
        pop ebx                         ; place number
place: push ebx
        mov ecx, ebp
        call PLACE_BY_NUMBER
        test eax, eax
        jz step
        mov esi, eax
        mov edi, [esi]                  ; its routine table
        ROUNDED_ROOT READ_CITY
        EFFECT_BONUS 295, 5
        times 0x3d-($-$$) nop
city_coefficient equ $+2
        add eax, strict byte 5          ; written by the writer
        push eax
        call TECHNIQUE_SCALE
        push eax                        ; the points so far
        mov ecx, esi
        call [edi+FORCE_SLOT]
        push eax                        ; the force number
        ROUNDED_ROOT READ_RURAL
        EFFECT_BONUS 296, 2
        times 0x6c-($-$$) nop
rural_coefficient equ $+2
        add eax, strict byte 2          ; written by the writer
        push eax
        call TECHNIQUE_SCALE
        add [esp+4], eax                ; the points
        mov ecx, ebp
        call FORCE_BY_NUMBER
        test eax, eax
        jz drop
        mov edi, eax                    ; the force
        mov ecx, eax
        call IS_VALID
        test eax, eax
        jz drop
        pop eax
        push edi
        push eax
        push edi
        mov ecx, SIEGE_OBJECT
        times 0x9d-($-$$) nop
point_call:
        call ADD_POINTS
points_done:
        jmp short step
drop:  pop eax
step:  dec ebx
        jns place
        ret
; eax an effect number: -1 when the place (esi, routine table edi) has it, else 0.
effect: push eax
        mov ecx, esi
        call [edi+EFFECT_SLOT]
        neg eax
        sbb eax, eax
        ret
        times 184-($-$$) db 0xCC
