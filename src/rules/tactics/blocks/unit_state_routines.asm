; Unit-state routines on the state byte of a unit (+0xA4). Each leaves a unit
; alone and answers 0 when its field at +8 is not 0. Entry: ecx the unit;
; result in eax; keeps ebx, esi, edi, ebp.
; +0x00 (`enter_state`): state 1 or 2 becomes 8, 3 becomes 7, any other 0;
;   answers 1 when it set 7 or 8.
; +0x38 (`in_state`): 1 when the state is 7 or 8 and the dword at +0x2C is
;   not negative.
; +0x60 (`leave_state`, from the call at 0x599b99): clears the state bytes
;   +0xA4 and +0xA5 and copies the dword at +0xF0 into +0xCC.
; Assumes: the unit is in ecx at 0x599b99 and the game needs nothing the
; replaced call gave it.
;@ owner WriteTroopSpecialEffects
;@ entry in_state
;@ entry leave_state
;@ assumes ecx the unit at the sites; the call at 0x599b99 replaces game code whose result is not used
%include "rules/tactics/blocks/tactics.inc"
bits 32
org 0x8eab40
enter_state:
        xor eax, eax
        cmp dword [ecx+8], 0
        jne .done
        mov dl, [ecx+UNIT_STATE]
        mov al, 7
        cmp dl, 3
        je .set
        inc eax                         ; 8 for states 1 and 2
        dec dl
        cmp dl, 1
        jbe .set
        xor eax, eax
.set:   mov [ecx+UNIT_STATE], al
        neg eax
        sbb eax, eax
        neg eax                         ; 1 when it set 7 or 8
.done:  ret
        times 0x38-($-$$) db 0xCC
in_state:
        xor eax, eax
        cmp dword [ecx+8], 0
        jne .done
        mov al, [ecx+UNIT_STATE]
        sub al, 7
        cmp al, 1
        mov eax, 0
        ja .done
        cmp dword [ecx+0x2c], 0
        setge al
.done:  ret
        times 0x60-($-$$) db 0xCC
leave_state:
        xor eax, eax
        cmp dword [ecx+8], 0
        jne .done
        mov word [ecx+UNIT_STATE], 0
        push dword [ecx+0xf0]
        pop dword [ecx+0xcc]
.done:  ret
        times 128-($-$$) db 0xCC
