; HexDistanceRoutine: the distance in hexes between two packed positions.
; Coordinates (a, b) are bytes 0 and 2 of a position; c = 2b, less 1 when a
; is even; with da = |a2 - a1| and dc = |c2 - c1| the distance is
; da + max(0, (dc >> 1) - (da >> 1)).
; Called by the blocks of later writers.
; Entry: the two positions as stack arguments, which it removes. Result in
; eax; ecx and edx are not kept, the rest is.
;@ owner WriteCommonFunctions
bits 32
org 0x8e8970
        push ebx
        movzx eax, byte [esp+8]         ; a1
        movzx ecx, byte [esp+10]        ; b1
        movzx edx, byte [esp+12]        ; a2
        movzx ebx, byte [esp+14]        ; b2
        add ecx, ecx
        test al, 1
        jnz .odd1
        dec ecx
.odd1:  add ebx, ebx
        test dl, 1
        jnz .odd2
        dec ebx
.odd2:  sub eax, edx
        jns .da
        neg eax
.da:    sub ecx, ebx
        jns .dc
        neg ecx
.dc:    sar ecx, 1
        mov edx, eax
        sar edx, 1
        sub ecx, edx
        jle .done
        add eax, ecx
.done:  pop ebx
        ret 8
        times 104-($-$$) db 0xCC
