; The cost of command i for a game object (+0x00, arguments object and i,
; removed): 0 for a null object or one whose corps the game's validity test
; refuses; else the corps' cost of i, times the skill percentage of i when
; the object has skill 318 + the skill slot of i; held to 0..255.
; valid_corps: the object's corps when the game accepts it, else 0.
; Entry: object_cost stdcall; valid_corps ecx the object. Result in eax; ecx
; and edx are not kept, the rest is.
; Assumes: the object's virtual slot 0x44 gives a number that the
; scenario's 0x47b080 turns into a corps number, 0x490ad0 into the corps;
; both take one argument they remove; the object's skill test is its
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePoliticRules
;@ entry valid_corps
;@ extern 0x47b080 0x490ad0 0x47a630
;@ assumes virtual slot 0x44 of the object, then the scenario's 0x47b080 and 0x490ad0, find its corps; the skill test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x8eb160
object_cost:
        push esi
        push ebx
        mov esi, [esp+12]
        mov ebx, [esp+16]
        xor eax, eax
        mov ecx, esi
        jecxz .done
        call valid_corps
        test eax, eax
        jz .done
        push ebx
        xchg eax, ecx
        call CORPS_COST
        push eax                    ; the corps' cost
        movzx eax, byte [ebx+COST_SLOTS]
        add ax, FIRST_COST_SKILL
        push eax
        mov eax, [esi]
        mov ecx, esi
        call [eax+0x58]
        test eax, eax
        pop eax
        jz .done
        movzx ecx, byte [ebx+COST_PERCENTS]
        push ecx
        call PERCENT_ROUTINE
.done:  call CLAMP_BYTE_ROUTINE
        pop ebx
        pop esi
        ret 8
valid_corps:
        push esi
        mov eax, [ecx]
        call [eax+0x44]
        push eax
        mov ecx, SCENARIO
        call CORPS_OF
        push eax
        mov ecx, SCENARIO
        call CORPS_BY_NUMBER
        mov esi, eax
        mov ecx, eax
        jecxz .done
        call IS_VALID
        neg eax
        sbb eax, eax
        and eax, esi
.done:  pop esi
        ret
        times 128-($-$$) db 0xCC
