; The city properties in the game's city window: after the call the jump
; replaced (0x47c100), adds control 0x1682 and the caption control 0x1683
; (特性), then for k = 0..7, has = 1 when the city has property k: the
; marker control 0x1688 + k from its template, whose picture byte (+0x0a)
; is first set to 155 - 9 x has, and the name control 0x1694 + k showing
; property k's name in the colour 0x913d18 + 4 x has. Goes on at 0x61f725.
; Reached from the jump at 0x61f720 (CkBxCityProperty).
; Entry: esi the city window, edi the city record it shows, the replaced
; call's arguments on the stack. Keeps every register but those the
; replaced call leaves changed.
; Assumes: esi and edi as above at 0x61f720; 0x61e5a0 adds to a window a
; control (template, id) and answers it; 0x6216c0 shows a text (text,
; colour) in a control; both remove their arguments.
;@ owner WriteCastleRules
;@ extern 0x47c100 0x61e5a0 0x6216c0 0x61f725
;@ assumes esi the city window and edi its city record at 0x61f720; window member 0x61e5a0 (template, id) answers the control, control member 0x6216c0 (text, colour)
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x913a80
        call 0x47c100               ; replaced
        pushad
        push 0x1682
        push FRAME_TEMPLATE
        mov ecx, esi
        call WINDOW_ADD_CONTROL
        push 0x1683
        push CAPTION_TEMPLATE
        mov ecx, esi
        call WINDOW_ADD_CONTROL
        push dword [NAME_COLOURS+4]
        push PROPERTY_CAPTION
        mov ecx, eax
        call CONTROL_SET_TEXT
        xor ebx, ebx                ; property k
.next:  xor ebp, ebp                ; has
        bt dword [edi+CITY_PROPERTIES], ebx
        adc ebp, 0
        imul edx, ebx, TEMPLATE_SIZE
        lea eax, [ebp*8+ebp]
        neg eax
        add eax, 155
        mov [edx+MARKER_TEMPLATES+TEMPLATE_PICTURE], al
        lea eax, [ebx+0x1688]
        push eax
        lea eax, [edx+MARKER_TEMPLATES]
        push eax
        mov ecx, esi
        call WINDOW_ADD_CONTROL
        imul edx, ebx, TEMPLATE_SIZE
        lea eax, [ebx+0x1694]
        push eax
        lea eax, [edx+NAME_TEMPLATES]
        push eax
        mov ecx, esi
        call WINDOW_ADD_CONTROL
        push dword [ebp*4+NAME_COLOURS]
        lea edx, [ebx*8+PROPERTY_NAMES]
        push edx
        mov ecx, eax
        call CONTROL_SET_TEXT
        inc ebx
        cmp ebx, 8
        jb .next
        popad
        jmp 0x61f725
        times 232-($-$$) db 0xCC
