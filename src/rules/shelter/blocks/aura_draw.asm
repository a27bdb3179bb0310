; Opening of the game's drawing routine at 0x5a0ebd, in place: sets up the
; routine's frame as before and puts the colour argument, made opaque, into
; the frame slot the body draws with; goes on into the body at 0x5a0ed6.
; The aura display (aura_display) enters the body through its own copy of
; this opening and keeps the top byte its colour brings.
; Assumes: the drawing routine is stdcall (position, colour); its body
; from 0x5a0ed6 runs in a frame of 0x10 bytes below ebp after ebx, esi and
; edi are saved, and draws with the colour at [ebp-4].
;@ owner WriteAuraRules
;@ extern 0x5a0ed6
;@ assumes 0x5a0ebd opens the drawing routine (stdcall position, colour); body from 0x5a0ed6 reads the colour at [ebp-4]
bits 32
org 0x5a0ebd
        push ebp
        mov ebp, esp
        sub esp, 0x10
        push ebx
        push esi
        push edi
        mov eax, [ebp+12]               ; colour
        or eax, 0xFF000000
        mov [ebp-4], eax
        jmp 0x5a0ed6
        times 25-($-$$) db 0xCC
