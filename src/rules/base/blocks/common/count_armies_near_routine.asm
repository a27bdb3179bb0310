; CountArmiesNearRoutine: the number of positions within a radius around an
; object whose army passes the game's test 0x495c50 against the object. The
; positions are gathered with CollectCellsRoutine into a 100-entry buffer on
; the stack; the radius is lowered to 5 first, since rings of 6r positions
; fill 90 entries at radius 5 and would overrun the buffer beyond it.
; Called by the blocks of later writers.
; Entry: two stack arguments, radius ([esp+4]) and object; removes them.
; The object's position comes from its virtual slot at byte offset 0x3c,
; which gives the address of its packed position. Result in eax; ecx and
; edx are not kept, the rest is.
; Assumes: the virtual slot is a member without arguments; 0x495c50 is a
; member of the army (ecx) taking the object as one stack argument it
; removes, non-zero when the army passes.
;@ owner WriteCommonFunctions
;@ extern 0x495c50
;@ assumes virtual slot 0x3c thiscall without arguments gives the position's address; 0x495c50 thiscall on the army with the object as one callee-removed argument
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8b28
        push ebx
        push esi
        push edi
        push ebp
        mov ebp, [esp+20]               ; radius
        mov ebx, [esp+24]               ; object
        cmp ebp, 5
        jle .radius_ok
        push 5
        pop ebp
.radius_ok:
        sub esp, 400
        mov ecx, ebx
        mov eax, [ebx]
        call [eax+0x3c]
        push dword [eax]                ; centre
        push ebp
        lea eax, [esp+8]
        push eax                        ; the buffer
        call COLLECT_CELLS_ROUTINE
        mov edi, eax                    ; positions left to look at
        xor esi, esi                    ; armies counted
.next:  dec edi
        js .done
        mov ecx, [esp+edi*4]
        call CELL_ARMY_ROUTINE
        test eax, eax
        jz .next
        push ebx
        mov ecx, eax
        call 0x495c50
        neg eax                         ; carry set for a non-zero answer
        adc esi, 0
        jmp .next
.done:  mov eax, esi
        add esp, 400
        pop ebp
        pop edi
        pop esi
        pop ebx
        ret 8
        times 96-($-$$) db 0xCC
