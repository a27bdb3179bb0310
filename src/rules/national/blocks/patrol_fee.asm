; PatrolFee (0x8ebfd8): the fee of a patrol at a place: q = its total
; population (city plus rural) / the unit with the fee kind per unit of
; population, 0 with the fixed kind; fee = (q + 1) x the fee, halved with
; skill effect 340. The kind is the instruction at `fee_kind` (xor eax, eax
; for the fixed fee, mov eax, ebp for the fee per unit), the unit and the
; fee are value slots.
; Entry: the place as the one stack argument, removed. Result in eax; keeps
; every other register.
; The three continuations use it from the game's patrol code:
; `after_cost` (0x8ec020), behind the game's call of 0x486c80 whose result
; goes on the stack for the comparison at 0x5cbce8, compares with the fee in
; ecx; `charge` (0x8ec040) pushes the fee, negated, as the amount of the
; game's call at 0x5cbe7a; `shown_cost` (0x8ec060) gives the fee in eax.
; The first and the last keep it in the game's variable 0x84c8e4.
; Assumes: esi holds the place at 0x5cbce3 and 0x5ed84d; at 0x5cbe75 the
; place lies on the stack for the call at 0x5cbe7a and the 5 bytes there
; pushed its amount; at 0x5ed84d the game loaded the cost into eax; the
; skill-effect test is the place's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ entry after_cost
;@ entry charge
;@ entry shown_cost
;@ value fee_unit 0x17 4
;@ value fee 0x21 4
;@ extern 0x910790 0x5cbce8 0x5cbe7a 0x5ed852
;@ assumes esi the place at 0x5cbce3 and 0x5ed84d; the place on the stack at 0x5cbe75 below the amount those bytes pushed; the cost in eax at 0x5ed84d; the skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
%define SHOWN_FEE 0x84c8e4
bits 32
org 0x8ebfd8
        push ebp
        push ecx
        push edx
        push dword [esp+16]
        call PLACE_TOTAL
        mov ebp, eax
        times 0x14-($-$$) nop
fee_kind:
        xor eax, eax                    ; or mov eax, ebp
fee_unit equ $+1
        mov ecx, strict dword 100000    ; written by the writer
        cdq
        idiv ecx
        inc eax
fee     equ $+2
        imul eax, eax, strict dword 100 ; written by the writer
        push eax
        mov ecx, [esp+20]               ; the place
        push 340
        mov eax, [ecx]
        call [eax+EFFECT_SLOT]
        test eax, eax
        pop eax
        jz .whole
        shr eax, 1
.whole: pop edx
        pop ecx
        pop ebp
        ret 4
        times 0x48-($-$$) db 0xCC
after_cost:
        push eax                        ; for the comparison at 0x5cbce8
        push esi
        call PATROL_FEE
        mov [SHOWN_FEE], eax
        mov ecx, eax
        jmp 0x5cbce8
        times 0x68-($-$$) db 0xCC
charge: push dword [esp]
        call PATROL_FEE
        neg eax
        push eax
        jmp 0x5cbe7a
        times 0x88-($-$$) db 0xCC
shown_cost:
        push esi
        call PATROL_FEE
        mov [SHOWN_FEE], eax
        jmp 0x5ed852
        times 160-($-$$) db 0xCC
