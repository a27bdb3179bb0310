; CityPropertyTest: whether a city has city property k (the bits of the
; byte at +0x7d of its record; 0 商贸 .. 7 蛮荒).
; +0 the eight names, 8 bytes each: two characters in the game's encoding,
; two zero bytes, two bytes CC.
; +0x40 city_property (0x913840): ecx the city.
; +0x60 owner_property (0x913860): ecx a base, unit or other object with
; its packed position at +0x3c; the city whose territory holds that
; position (CellTerritoryRoutine, the game's place look-up and its validity
; test), 0 when it is no city.
; Both take k as their one stack argument, remove it and give 1 or 0 in
; eax; ecx and edx are not kept, the rest is.
; Each entry begins with a short jump over its body to `xor eax, eax;
; ret 4`: the properties are off. The castle writer switches them on by
; writing 0 over the jumps' displacements `city_switch` (0x913841) and
; `owner_switch` (0x913861).
; Assumes: a city, pass or port keeps its packed position at +0x3c, as a
; unit does.
;@ owner WriteCommonFunctions
;@ data names 64
;@ entry city_property
;@ entry owner_property
;@ extern 0x490d00 0x47a630
;@ value city_switch 0x41 1
;@ value owner_switch 0x61 1
;@ assumes places keep their packed position at +0x3c; 0x490d00 thiscall on the scenario object with one removed argument, 0x47a630 thiscall on the tested object
%include "rules/base/blocks/common/game.inc"
%define BIT_TEST_ROUTINE 0x8e8900
bits 32
org 0x913800
names:  db 0xB0, 0xD3, 0xB6, 0x54, 0, 0, 0xCC, 0xCC  ; 商貿
        db 0xA4, 0xF4, 0xB4, 0xE4, 0, 0, 0xCC, 0xCC  ; 水港
        db 0xBE, 0xC7, 0xB3, 0x4E, 0, 0, 0xCC, 0xCC  ; 學術
        db 0xAF, 0x62, 0xAA, 0xAA, 0, 0, 0xCC, 0xCC  ; 畜牧
        db 0xA6, 0x4B, 0xB3, 0x79, 0, 0, 0xCC, 0xCC  ; 匠造
        db 0xAD, 0x6E, 0xB6, 0xEB, 0, 0, 0xCC, 0xCC  ; 要塞
        db 0xAB, 0x6C, 0xAB, 0x69, 0, 0, 0xCC, 0xCC  ; 勁勇
        db 0xC6, 0x5A, 0xAF, 0xEE, 0, 0, 0xCC, 0xCC  ; 蠻荒
city_property:
city_switch equ $+1
        jmp short city_off
city_body:
        movzx eax, byte [ecx+0x7d]
        push dword [esp+4]
        xchg ecx, eax
        call BIT_TEST_ROUTINE
        ret 4
city_off:
        xor eax, eax
        ret 4
        times 0x60-($-$$) int3
owner_property:
owner_switch equ $+1
        jmp short owner_off
        mov ecx, [ecx+0x3c]
        call CELL_TERRITORY_ROUTINE
        cmp eax, 42
        jae owner_off
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        xchg ecx, eax
        jecxz owner_off
        push ecx
        call IS_VALID
        pop ecx
        test eax, eax
        jnz city_body
owner_off:
        xor eax, eax
        ret 4
        times 144-($-$$) db 0xCC
