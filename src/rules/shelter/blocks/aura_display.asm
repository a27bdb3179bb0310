; Aura display, reached from the jump at 0x5a17de in place of the game's
; call of 0x483b20 there; makes that call, then goes back to 0x5a17e3.
; For a selected map object of kind 1 (a unit) it draws the unit's mark
; with the colour of one of the auras that apply to it (the range routine
; for slots 0 to 6), through the game's drawing routine: the tail at +0xD0
; repeats that routine's opening (as 0x5a0ebd held it before aura_draw
; replaced it) and jumps into its body.
; +0x34 colour (unit, tick), stdcall: 0 when no aura applies; else the
;       active auras take turns of 52 ticks each and the colour of the
;       current one is given with its top byte rising from 0 to 64 and
;       falling back over the turn (triangle(0..26) x 64 / 26).
; +0x9C value (slot, unit), stdcall: the value of the best source of the
;       slot around the unit for its troop class, 0 when there is none.
; Both keep every register but eax, ecx and edx.
; Assumes: after the game's call at 0x5a17de eax holds the selected map
; object (0 none), its kind in the first dword (1 a unit) and the unit
; object in the second; 0x5a0ebd is the start of the drawing routine
; (stdcall: position, colour), whose body from 0x5a0ed6 draws with the
; colour in [ebp-4] in the frame its opening sets up; the system tick
; count is the dword at 0x7ffe0320.
;@ owner WriteAuraRules
;@ entry color
;@ entry value
;@ entry draw_tail
;@ extern 0x483b20 0x5a17e3 0x5a0ed6 0x8e8800
;@ assumes eax the selected map object (kind, unit) after the game's call at 0x5a17de; drawing routine 0x5a0ebd stdcall (position, colour), body from 0x5a0ed6 reads the colour at [ebp-4]; tick count at 0x7ffe0320
%include "rules/shelter/blocks/aura.inc"
bits 32
org 0x9127b0
%define TICK_COUNT 0x7ffe0320
%define TURN 52
%define HALF_TURN 26
%define ALPHA_TOP 64
display:
        call 0x483b20
        pushad
        test eax, eax
        jz .back
        cmp dword [eax], 1
        jne .back
        mov esi, [eax+4]                ; the unit
        push dword [TICK_COUNT]
        push esi
        call color
        test eax, eax
        jz .back
        push eax
        push dword [esi+UNIT_POSITION]
        call draw_tail
.back:  popad
        jmp 0x5a17e3
        times 0x34-($-$$) db 0xCC
color:
        push ebx
        push esi
        push edi
        sub esp, 8                      ; the active slots
        xor ebx, ebx
        xor edi, edi                    ; their count
.slot:  push dword [esp+24]             ; unit
        push ebx
        call AURA_RANGE
        test eax, eax
        js .inactive
        mov [esp+edi], bl
        inc edi
.inactive:
        inc ebx
        cmp ebx, AURA_SLOTS
        jb .slot
        xor eax, eax
        test edi, edi
        jz .out
        mov eax, [esp+28]               ; tick
        xor edx, edx
        push TURN
        pop ecx
        div ecx                         ; eax the turn, edx the tick within it
        mov esi, edx
        xor edx, edx
        div edi
        movzx eax, byte [esp+edx]       ; the aura of this turn
        mov ebx, [eax*4+AURA_COLORS]
        mov eax, esi
        cmp eax, HALF_TURN
        jbe .rising
        neg eax
        add eax, TURN
.rising:
        shl eax, 6                      ; x 64
        push HALF_TURN
        pop ecx
        xor edx, edx
        div ecx
        shl eax, 24
        or eax, ebx
.out:   add esp, 8
        pop edi
        pop esi
        pop ebx
        ret 8
        times 0x9C-($-$$) db 0xCC
value:
        mov eax, [esp+8]                ; unit
        push dword [eax+UNIT_TROOP]
        call TROOP_KIND_ROUTINE
        push eax                        ; class, the value routine's third argument
        push dword [esp+12]
        push dword [esp+12]
        call AURA_SEARCH
        test eax, eax
        jz .none
        push eax
        push dword [esp+12]             ; slot
        call AURA_VALUE
        ret 8
.none:  pop ecx
        ret 8
        times 0xD0-($-$$) db 0xCC
draw_tail:
        push ebp
        mov ebp, esp
        sub esp, 0x10
        push ebx
        push esi
        push edi
        mov eax, [ebp+12]               ; the colour as given, with its top byte
        mov [ebp-4], eax
        jmp 0x5a0ed6
        times 248-($-$$) db 0xCC
