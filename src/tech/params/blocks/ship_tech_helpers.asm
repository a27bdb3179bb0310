; ShipTechHelpers: seven small routines that ask the game's technology test
; whether a force has the technology of the fighting ship; each pushes its
; own operand, which the technology writer fills, and the first answers the
; other way round (1 without the technology). The operands lie where the
; writer fills them; the bytes before an operand are left as no-ops.
; Also holds `weapon_lookup`, the body of WeaponTechFunction (0x5c62bc).
; Entry: ecx the force record; no stack arguments. Result in eax; ecx and
; edx are not kept, the rest is.
; Assumes: the game's places that reach these routines hold the force
; record in ecx; the technology test is a member of the record taking the
; number as its one removed argument and answers 1 or 0.
;@ owner WriteTechParameters
;@ entry asks_ship_b
;@ entry asks_ship_c
;@ entry asks_ship_d
;@ entry asks_ship_e
;@ entry asks_ship_f
;@ entry asks_ship_g
;@ entry weapon_lookup
;@ extern 0x4811e0
;@ value ship_a 0x05 1
;@ value ship_b 0x1a 1
;@ value ship_c 0x29 1
;@ value ship_d 0x4d 1
;@ value ship_e 0x59 1
;@ value ship_f 0x7b 1
;@ value ship_g 0x89 1
;@ assumes ecx the force record at every caller; 0x4811e0 a member of the record with the number as one removed argument, answering 1 or 0
%include "tech/params/blocks/tech.inc"
%define WEAPON_RECORDS      0x5c62c5    ; WeaponTechFunction's (kind, number) records, 6 bytes apart
%define WEAPON_RECORDS_END  0xd7        ; low byte of the address behind the third
bits 32
org 0x8ecc40

%macro ASK 1
%1      equ $+1
        push strict byte 22             ; written by the technology writer
%endmacro

asks_ship_a:                            ; inverted
        times 4 nop
        ASK ship_a
        call FORCE_TECH
        test eax, eax
        sete al
        movzx eax, al
        ret
        times 0x15-($-$$) int3
asks_ship_b:
        times 4 nop
        ASK ship_b
        call FORCE_TECH
        ret
        times 0x28-($-$$) int3
asks_ship_c:
        ASK ship_c
        call FORCE_TECH
        ret

; The technology of a weapon kind (stdcall, the kind as its argument): the
; number of its record, -1 for a kind without one.
weapon_lookup:
        mov eax, [esp+4]
        mov edx, WEAPON_RECORDS
.next:  cmp al, [edx]
        je weapon_found
        add edx, 6
        cmp dl, WEAPON_RECORDS_END
        jne .next
        jmp short weapon_none
        times 0x48-($-$$) int3
asks_ship_d:
        times 4 nop
        ASK ship_d
        call FORCE_TECH
        ret
        times 0x58-($-$$) int3
asks_ship_e:
        ASK ship_e
        call FORCE_TECH
        ret
weapon_none:
        or eax, -1
        ret 4
weapon_found:
        movsx eax, byte [edx+1]
        ret 4
        times 0x70-($-$$) int3
asks_ship_f:
        times 10 nop
        ASK ship_f
        call FORCE_TECH
        ret
        times 0x88-($-$$) int3
asks_ship_g:
        ASK ship_g
        call FORCE_TECH
        ret
        times 160-($-$$) db 0xCC
