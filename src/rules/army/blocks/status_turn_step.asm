; The per-turn step of a unit in a status, at the start of its turn, with M
; the mask of its status. Unless the game holds the unit back (0x4952c0):
; M with bits 0..2 exactly 1 (uncontrollable alone) leaves it standing;
; else bit 1 sends it back to its home base, else bit 2 lets the game's AI
; pick an attack for it (status_forced_actions); in these three cases the
; unit has then acted. Then, for a unit the game's validity test accepts,
; each change c of the status (soldiers, morale, gold, food) adds c percent
; of the unit's current amount (PercentRoutine, towards zero), at least 0
; (soldiers at most 65535), morale through the game's own morale change;
; each change made is shown by the game's change display.
; Reached from the jump at 0x599b9e; goes on at 0x599ba3 after repeating
; the replaced instructions. Keeps every register the game had.
; Assumes: at 0x599b9e esi is the unit and the five bytes there are
; 8B 46 24 85 C0 (mov eax, [esi+0x24]; test eax, eax); the change display
; takes (change, kind, unit), removes them, and shows soldiers as kind 0,
; gold 1 and food 3 besides the game's morale kind 2.
;@ owner WriteArmyStatusTable
;@ extern 0x4952c0 0x47a630 0x8e8828 0x4964f0 0x588bb0 0x912b68 0x912ba8 0x599ba3
;@ assumes esi the unit at 0x599b9e, whose five bytes read its status into eax and test it; display kinds 0 soldiers, 1 gold, 3 food
%include "rules/army/blocks/status.inc"
bits 32
org 0x912be0
turn_step:
        pushad
        mov ebx, esi                    ; the unit
        mov edi, [ebx+UNIT_STATUS]
        test edi, edi
        jz .done                        ; the normal state
        cmp edi, STATUS_LAST
        ja .done
        mov ebp, [edi*4+STATUS_MASKS]
        mov ecx, ebx
        call UNIT_HELD
        test eax, eax
        jnz .changes
        mov eax, ebp
        and eax, 7
        cmp eax, 1
        je .acted                       ; uncontrollable alone: it stands
        test ebp, 2
        jz .attack
        mov ecx, ebx
        call RETURN_HOME
        jmp short .acted
.attack:
        test ebp, 4
        jz .changes
        mov ecx, ebx
        call FORCED_ATTACK
.acted: or dword [ebx+UNIT_FLAGS], 1
.changes:
        mov ecx, ebx
        call IS_VALID
        test eax, eax
        jz .done
        lea edi, [edi*4+STATUS_CHANGES]
        ; soldiers, a word; a change of at least -100 % never goes below 0
        movsx eax, byte [edi]
        push eax
        movzx eax, word [ebx+UNIT_SOLDIERS]
        call PERCENT_ROUTINE
        movzx ecx, word [ebx+UNIT_SOLDIERS]
        add eax, ecx                    ; the new count
        mov edx, 0xFFFF
        cmp eax, edx
        jbe .fits
        mov eax, edx
.fits:  mov [ebx+UNIT_SOLDIERS], ax
        sub eax, ecx                    ; the change made
        push DISPLAY_SOLDIERS
        pop edx
        call show
        ; morale through the game's own change
        movsx eax, byte [edi+1]
        test eax, eax
        jz .gold
        push eax
        movzx eax, byte [ebx+UNIT_MORALE]
        call PERCENT_ROUTINE
        push eax
        mov ecx, ebx
        call MORALE_CHANGE              ; the change made
        push DISPLAY_MORALE
        pop edx
        call show
.gold:  movsx eax, byte [edi+2]
        lea ecx, [ebx+UNIT_GOLD]
        call grow
        push DISPLAY_GOLD
        pop edx
        call show
        movsx eax, byte [edi+3]
        lea ecx, [ebx+UNIT_FOOD]
        call grow
        push DISPLAY_FOOD
        pop edx
        call show
.done:  popad
        mov eax, [esi+UNIT_STATUS]      ; the replaced instructions
        test eax, eax
        jmp 0x599ba3

; The dword at ecx plus eax percent of it, at least 0. eax the change
; made; edx is lost.
grow:   push eax
        mov eax, [ecx]
        call PERCENT_ROUTINE            ; keeps ecx
        mov edx, [ecx]
        add edx, eax
        jns .keep
        xor edx, edx
.keep:  mov eax, edx
        xchg eax, [ecx]                 ; eax the old amount
        sub edx, eax
        mov eax, edx
        ret

; The game shows a change of eax of kind edx for the unit in ebx; nothing
; for no change. eax, ecx and edx are lost.
show:   test eax, eax
        jz .none
        push ebx
        push edx
        push eax
        mov ecx, CHANGE_VIEW
        call CHANGE_DISPLAY
.none:  ret
        times 288-($-$$) db 0xCC
