; Production amount: after the game's own computation (the covered call,
; copied here by the writer), horses (goods kind 4) are multiplied by the
; percentage of cities without or with the herding property (3), smithed
; weapons (kinds 0..3) by that of cities without or with the crafts
; property (4); other kinds keep the amount. Goes back to 0x5c64ac.
; The four percentages follow the code: horses without, horses with,
; smithing without, smithing with the property (100 as written).
; Assumes: the covered five bytes at 0x5c64a7 leave the amount in eax, ebx
; holds the goods kind and esi the city.
;@ owner WritePoliticRules
;@ extern 0x5c64ac 0x913840
;@ site covered 5
;@ data percents 16
;@ assumes the covered bytes at 0x5c64a7 leave the amount in eax; ebx the goods kind, esi the city
%include "rules/politic/blocks/politic.inc"
bits 32
org 0x913890
covered:
        times 5 nop                 ; the game's five bytes
        cmp ebx, 4
        ja .done
        push eax
        mov ecx, esi
        jb .smith
        push 3
        call CITY_PROPERTY
        mov ecx, horse_plain
        jmp short .pick
.smith: push 4
        call CITY_PROPERTY
        mov ecx, smith_plain
.pick:  push dword [ecx+eax*4]
        mov eax, [esp+4]
        call PERCENT_ROUTINE
        add esp, 4
.done:  jmp 0x5c64ac
        times 0x44-($-$$) db 0xCC
percents:
horse_plain:    dd 100
horse_property: dd 100
smith_plain:    dd 100
smith_property: dd 100
        times 88-($-$$) db 0xCC
