; Base supply, in place of the game's call of its consumption routine
; (0x49d2e0 on 0x780b3cc, with the unit as argument) at 0x59c075: that
; routine gives the unit's consumption C. A unit that is no transport, whose
; home place is a city, pass or port holding at least the remaining-food
; threshold (the dword at `remain`, 0x91210c), and whose supply line is
; open (SUPPLY_OPEN) is supplied S = C x share / 100 (the byte at `share`,
; 0x912125): C becomes C - S, and S is taken from the base when it holds
; that much. A unit that is not supplied, or whose base holds less than S,
; gets a morale change of (2q - 1) x m through MoraleShowRoutine, q the
; answer of unit query 308 and m the byte at `no_supply` (0x912152), by
; supply_penalty (0x912238).
; `tech_slot` (0x912135) is a free jump slot for the technology writer:
; there [esp] holds S, esi the unit and edi the base, and its code changes
; [esp] and goes on at 0x91213a.
; Reached from the jump at 0x59c075; goes back to 0x59c07a with C in eax,
; the argument removed, as the call did.
; Assumes: a place keeps its food as the dword at +0x20, as a unit does.
;@ owner WriteArmyRules
;@ extern 0x49d2e0 0x490d00 0x59c07a
;@ value remain 0x34 4
;@ value share 0x4d 1
;@ slot tech_slot
;@ value no_supply 0x7a 1
;@ assumes 0x59c075: ecx 0x780b3cc and the unit pushed for the consumption call; a place's food at +0x20
%include "rules/army/blocks/army.inc"
%define PLACE_FOOD      0x20
bits 32
org 0x9120d8
        push ebx
        push esi
        push edi
        mov esi, [esp+12]               ; the unit, the game's argument
        push esi
        call CONSUMPTION
        mov ebx, eax
        cmp dword [esi+UNIT_TYPE], TRANSPORT
        je .unsupplied
        mov eax, [esi+UNIT_HOME]
        cmp eax, 87
        jae .unsupplied
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .unsupplied
        xchg edi, eax
        times 0x31-($-$$) nop
remain  equ $+3
        cmp dword [edi+PLACE_FOOD], strict dword 20000
        jl .unsupplied
        mov ecx, esi
        call SUPPLY_OPEN
        test eax, eax
        jz .unsupplied
        mov eax, ebx
        times 0x4c-($-$$) nop
share   equ $+1
        push byte 50
        call PERCENT_ROUTINE
        sub ebx, eax
        push eax
        times 0x5d-($-$$) nop
tech_slot:
        jmp strict near $+5
        pop eax
        cmp [edi+PLACE_FOOD], eax
        jl .unsupplied
        sub [edi+PLACE_FOOD], eax
        jmp short .done
.unsupplied:
        times 0x79-($-$$) nop
no_supply equ $+1
        push byte 3
        mov ecx, esi
        call SUPPLY_PENALTY
.done:  xchg eax, ebx
        pop edi
        pop esi
        pop ebx
        pop ecx                         ; the argument of the call this replaces
        jmp 0x59c07a
        times 144-($-$$) db 0xCC
