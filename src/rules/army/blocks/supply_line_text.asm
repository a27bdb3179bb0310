; The supply line on the unit panel: after the game's own line (the call of
; 0x4d94c0 the jump replaced), a second line "補給 N 通暢", N the unit's
; supply distance in turns (SUPPLY_DISTANCE), with "阻斷" instead of "通暢"
; when N exceeds the range (the byte at `range`, 0x9122cd).
; Reached from the jump at 0x62dedf; goes back to 0x62dee4.
; Assumes: at 0x62dedf ecx is the panel and esi the unit; 0x4d94c0 is a
; member of the panel adding the line whose text address is its one removed
; argument, pushed by the game before the hook; eax, ecx and edx are free
; after the call.
;@ owner WriteArmyRules
;@ extern 0x4d94c0 0x62dee4
;@ value range 0x55 1
;@ data panel 4
;@ data line 16
;@ assumes 0x62dedf: ecx the panel, esi the unit; 0x4d94c0 thiscall on the panel with the text address as one removed argument
%include "rules/army/blocks/army.inc"
%define ADD_LINE        0x4d94c0
%define TEXT_SUPPLY     0x912172
%define TEXT_BLOCKED    0x912178
%define TEXT_OPEN       0x912180
bits 32
org 0x912278
        mov [panel], ecx
        call ADD_LINE
        push ebx
        push edi
        mov ecx, esi
        call SUPPLY_DISTANCE
        mov ebx, eax
        mov edi, line
        mov eax, [TEXT_SUPPLY]
        stosd
        mov al, ' '
        stosb
        mov eax, ebx
        push 10
        pop ecx
        push 0                          ; below the digits
.digit: xor edx, edx
        div ecx
        add dl, '0'
        push edx
        test eax, eax
        jnz .digit
.put:   pop eax
        test eax, eax
        jz .number
        stosb
        jmp .put
.number:
        mov al, ' '
        stosb
        mov eax, TEXT_OPEN
        times 0x53-($-$$) nop
range   equ $+2
        cmp ebx, byte 20
        jbe .state
        mov eax, TEXT_BLOCKED
.state: mov eax, [eax]
        stosd
        mov byte [edi], 0
        push line
        mov ecx, [panel]
        call ADD_LINE
        pop edi
        pop ebx
        jmp 0x62dee4
        times 0x84-($-$$) int3
panel:  dd 0
line:   times 16 db 0
        times 152-($-$$) db 0xCC
