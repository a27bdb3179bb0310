; The income bases of a city from its populations: the gold hook (0x910890)
; puts CityTax of the place of the income code's record into ebp, the food
; hook (`food`, 0x9108a8) RuralTax, each after the game's push ebp that its
; jump replaced. Reached from the jumps at 0x49e5c5 and 0x49e845; go on at
; 0x49e5ca and 0x49e84d.
; Entry: the record in ebx (gold) or esi (food). Keep ebx, esi and edi.
; Assumes: 0x47c4c0 is a member of the record giving its place; eax, ecx
; and edx are free at both sites.
;@ owner WritePopulationRules
;@ entry food
;@ extern 0x47c4c0 0x49e5ca 0x49e84d
;@ assumes ebx (gold, 0x49e5c5) and esi (food, 0x49e845) the income code's record; 0x47c4c0 its member giving the place; eax, ecx, edx free
%include "rules/national/blocks/national.inc"
bits 32
org 0x910890
gold:   push ebp
        mov ecx, ebx
        call OBJECT_PLACE
        mov ecx, eax
        call CITY_TAX
        mov ebp, eax
        jmp 0x49e5ca
        times 0x18-($-$$) db 0xCC
food:   push ebp
        mov ecx, esi
        call OBJECT_PLACE
        mov ecx, eax
        call RURAL_TAX
        mov ebp, eax
        jmp 0x49e84d
        times 48-($-$$) db 0xCC
