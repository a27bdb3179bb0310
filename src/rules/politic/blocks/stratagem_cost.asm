; The cost of command 16 for an object, in place of the game's own cost
; routine: the object's cost (object_cost), halved when the object has a
; place where the office `office` stands (0x2c as written), held to 0..255.
; Entry: the object as the one stack argument, left for the caller to remove
; (as the game's routine). Result in eax; ecx and edx are not kept, the rest is.
; Assumes: 0x4866f0 is the object's place (thiscall, no arguments, 0 for
; none); 0x49dab0 on the facility object 0x780b3cc answers how many of the
; office (second argument) stand at the place (first), removing both.
;@ owner WritePoliticRules
;@ extern 0x4866f0 0x49dab0
;@ value office 0x1f 1
;@ assumes 0x4866f0 thiscall place of the object; 0x49dab0 thiscall on 0x780b3cc (place, kind) removing both
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x5bff10
        push esi
        mov esi, [esp+8]
        push 16
        push esi
        call OBJECT_COST
        push eax
        mov ecx, esi
        call PLACE_OF
        test eax, eax
        jz .kept
        times 0x1e-($-$$) nop
office  equ $+1
        push strict byte 0x2c       ; written by the writer
        push eax
        mov ecx, FACILITIES
        call FACILITY_TEST
        test eax, eax
        jz .kept
        shr dword [esp], 1
.kept:  pop eax
        call CLAMP_BYTE_ROUTINE
        pop esi
        ret
        times 80-($-$$) db 0xCC
