; CaptureLoss: when a city is taken, the army of the capturing general
; (through the common ArmyOfPerson routine), unless there is none or it has
; skill effect 298, costs the city kept = charisma x the charisma
; percentage / 100 + the base percentage (value slots `charisma_percent`,
; `base_percent`); loss = (100 - kept), doubled with effect 297, held
; within 0 and 100; the city loses loss % of its city population, noticed
; for the city. Then the game's load that the jump replaced.
; Reached from the jump at 0x4b33e9; goes on at 0x4b33ee.
; Entry: esi the captured city's place, edi the address of the slot holding
; the capturing general. Keeps every register but eax.
; Assumes: the capture routine holds the city in esi and the general's slot
; address in edi at 0x4b33e9; 0x489030 is a member of the general taking
; the attribute number, removed; the skill-effect test is the army's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WritePopulationRules
;@ extern 0x8e88c8 0x489030 0x4b33ee
;@ value charisma_percent 0x3b 1
;@ value base_percent 0x43 1
;@ assumes esi the captured city's place and edi the address of the capturing general's slot at 0x4b33e9; 0x489030 thiscall on the general with one callee-removed argument; the skill-effect test routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/national/blocks/national.inc"
%define CAPTURE_STATE 0x73fb4f0
bits 32
org 0x9110a8
        pushad
        mov ecx, edi
        call ARMY_OF_PERSON
        test eax, eax
        jz .done
        xchg eax, ebp                   ; the army
        push 298
        mov ecx, ebp
        mov eax, [ebp]
        call [eax+EFFECT_SLOT]
        test eax, eax
        jnz .done
        push 4                          ; charisma
        mov ecx, [edi]
        call ATTRIBUTE
        times 0x3a-($-$$) nop
charisma_percent equ $+1
        push strict byte 30             ; written by the writer
        call PERCENT_ROUTINE
base_percent equ $+2
        add eax, strict byte 50         ; written by the writer
        neg eax
        add eax, 100
        xchg eax, ebx                   ; 100 - kept
        push 297
        mov ecx, ebp
        mov eax, [ebp]
        call [eax+EFFECT_SLOT]
        neg eax
        sbb eax, eax
        neg eax
        inc eax
        imul eax, ebx
        push 0
        push 100
        call CLAMP_ROUTINE              ; the loss
        push eax
        mov ecx, esi
        call READ_CITY
        call PERCENT_ROUTINE
        neg eax
        push eax
        mov ecx, esi
        call ADD_CITY
        push esi
        push 5
        push eax
        call NOTIFY
.done:  popad
        mov eax, [CAPTURE_STATE]        ; the load the jump replaced
        jmp 0x4b33ee
        times 152-($-$$) db 0xCC
