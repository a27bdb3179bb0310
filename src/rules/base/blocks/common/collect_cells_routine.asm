; CollectCellsRoutine: gathers the map positions within a radius around a
; centre into a buffer, ring by ring from the radius down to 1 (the centre
; itself is not taken), with the game's ring routine 0x483c80, which appends
; the positions at one distance and gives their count. Gives the total.
; Reached from the game's range collection (call at 0x597c81) and from
; CountArmiesNearRoutine.
; Entry: three stack arguments, buffer ([esp+4], 32-bit positions), radius,
; centre position; removes them. ecx is handed on to every ring call as it
; came in. Result in eax; ecx and edx are not kept, the rest is.
; Assumes: 0x483c80 takes (buffer, distance, centre) as stack arguments,
; pushed centre first, and removes them; it needs no object beyond the ecx
; the caller had.
;@ owner WriteCommonFunctions
;@ extern 0x483c80
;@ assumes 0x483c80 takes (buffer, distance, centre) on the stack and removes them; ecx passed through from the caller
bits 32
org 0x8e8a58
        push ebx
        push esi
        push edi
        push ebp
        mov ebp, ecx
        mov edi, [esp+20]               ; buffer
        mov ebx, [esp+24]               ; radius
        xor esi, esi                    ; total
.ring:  test ebx, ebx
        jle .done
        push dword [esp+28]             ; centre
        push ebx
        push edi
        mov ecx, ebp
        call 0x483c80
        add esi, eax
        lea edi, [edi+eax*4]
        dec ebx
        jmp .ring
.done:  mov eax, esi
        pop ebp
        pop edi
        pop esi
        pop ebx
        ret 12
        times 56-($-$$) db 0xCC
