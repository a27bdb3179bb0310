; The three new cases of the game's building-restriction switch (its jump
; table is the one in building_tables): case 5 (+0x00) lets a kind 40..49 be
; built only when the force has the kind's case-5 technique, then tests it as
; case 1; case 6 (+0x30) when the city has the kind's property, with no
; further limit (as case 4); case 7 (+0x68) when the city has the property,
; then as case 1. Cases 1 and 4 are the game's, through the copied table.
; Entry: the switch's registers; a refused kind goes to the switch's refusal.
; Assumes: at the switch ebx holds the facility kind, esi the city and edi
; the force record; 0x4811e0 is the record's technique test (thiscall, one
; argument removed); the switch refuses a kind at 0x5bb5d0.
;@ owner WritePoliticRules
;@ entry property_any
;@ entry property_once
;@ extern 0x4811e0 0x5bb5d0 0x913840
;@ assumes ebx the kind, esi the city, edi the force record at the switch; 0x4811e0 the record's technique test; the switch refuses at 0x5bb5d0
%include "rules/politic/blocks/politic.inc"
%define FORCE_TECH      0x4811e0
%define REFUSED         0x5bb5d0
%define CASE1           0x8ebbfc
%define CASE4           0x8ebc08
%define PROPERTY_OF     0x8ebc18   ; by kind - 30
%define CASE5_TECHNIQUE 0x8ebc38   ; by kind - 40
bits 32
org 0x8ebd48
technique_once:
        lea eax, [ebx-40]
        cmp eax, 9
        ja .refused
        movsx eax, byte [eax+CASE5_TECHNIQUE]
        test eax, eax
        js .refused
        push eax
        mov ecx, edi
        call FORCE_TECH
        test eax, eax
        jz .refused
        jmp [CASE1]
.refused:
        jmp REFUSED
        times 0x30-($-$$) db 0xCC
property_any:
        call has_property
        test eax, eax
        jz REFUSED
        jmp [CASE4]
; eax := 1 when the city has the property of the kind in ebx, else 0.
has_property:
        lea eax, [ebx-30]
        cmp eax, 30
        ja .none
        movsx eax, byte [eax+PROPERTY_OF]
        test eax, eax
        js .none
        push eax
        mov ecx, esi
        call CITY_PROPERTY
        ret
.none:  xor eax, eax
        ret
        times 0x68-($-$$) db 0xCC
property_once:
        call has_property
        test eax, eax
        jz REFUSED
        jmp [CASE1]
        times 160-($-$$) db 0xCC
