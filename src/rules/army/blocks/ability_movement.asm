; Game code rewritten in place, 180 bytes: movement of the ability
; computation, kept on the stack over the troop class c that
; ability_products left there.
;  - a transport: the byte `transport_move` (25, 0x496a76) plus
;    `transport_tech_factor` (3, 0x496a73) x unit query `transport_tech`
;    (32, 0x496a69);
;  - otherwise the kind's movement (the troop kind's data record) plus, for
;    c = 1..6, the technology bonuses of the entry at 0x496ba4 + 4 (c - 1)
;    (the six entries below; the cavalry's has two technologies): for each,
;    its factor x unit query (its technology number). The technology writer
;    writes the numbers and factors.
; Then two free jump slots, `cavalry_slot` (0x496b0b, the combined
; cavalry's movement adjustment) and `spare_slot` (0x496b10), each going on
; behind itself, and on into the effect code at 0x496b15.
; Assumes: as ability_leader; unit queries (the number) through the army's
; routine-table slot 0x58 thiscall with one callee-removed argument.
;@ owner WriteArmyRules
;@ value transport_tech 0x08 1
;@ value transport_tech_factor 0x12 1
;@ value transport_move 0x15 1
;@ entry kind_1
;@ entry kind_2
;@ entry kind_3
;@ entry kind_4
;@ entry kind_5
;@ entry kind_6
;@ value k1_tech 0x38 1
;@ value k1_factor 0x42 1
;@ value k2_tech 0x49 1
;@ value k2_factor 0x53 1
;@ value k3_tech 0x5a 1
;@ value k3_factor 0x64 1
;@ value k4_tech 0x6b 1
;@ value k4_factor 0x75 1
;@ value k4b_tech 0x7a 1
;@ value k4b_factor 0x84 1
;@ value k5_tech 0x8b 1
;@ value k5_factor 0x95 1
;@ value k6_tech 0x9c 1
;@ value k6_factor 0xa6 1
;@ slot cavalry_slot
;@ slot spare_slot
;@ assumes as ability_leader; unit queries through the army's routine-table slot 0x58 thiscall with one callee-removed argument
%include "rules/army/blocks/army.inc"
%define MOVE_ENTRIES    0x496ba4
; Movement += factor x query(technology), labels %1_tech and %1_factor.
%macro TECH_MOVE 3                      ; label stem, technology, factor
%1_tech equ $+1
        push byte %2
        mov ecx, edi
        mov eax, [edi]
        call [eax+M_QUERY]
%1_factor equ $+2
        imul eax, eax, byte %3
        add [esp], eax
%endmacro
bits 32
org 0x496a61
        cmp dword [edi+UNIT_TYPE], TRANSPORT
        jne by_kind
        nop
transport_tech equ $+1
        push byte 32
        mov ecx, edi
        mov eax, [edi]
        call [eax+M_QUERY]
transport_tech_factor equ $+2
        imul eax, eax, byte 3
transport_move equ $+2
        add eax, byte 25
        mov [esp], eax
to_moved:
        jmp near moved
by_kind:
        movzx eax, byte [ebp+KIND_MOVE]
        xchg eax, [esp]                 ; the movement replaces c
        dec eax
        cmp eax, 5
        ja to_moved
        jmp [MOVE_ENTRIES+eax*4]
        times 0x37-($-$$) nop
kind_1: TECH_MOVE k1, 0x7f, 0
        jmp short moved
kind_2: TECH_MOVE k2, 0x7f, 0
        jmp short moved
kind_3: TECH_MOVE k3, 0x7f, 0
        jmp short moved
kind_4: TECH_MOVE k4, 0x7f, 0
        TECH_MOVE k4b, 0x7f, 0
        jmp short moved
kind_5: TECH_MOVE k5, 0x7f, 0
        jmp short moved
kind_6: TECH_MOVE k6, 0x7f, 0
moved:
cavalry_slot:
        jmp strict near $+5
spare_slot:
        jmp strict near $+5
        times 180-($-$$) db 0xCC
