; SaveExtRoutine and LoadExtRoutine: carry ExtMem's 0xC0000 bytes from
; ExtMem + 0x40000 through save files while the flag byte 0x7201951 is set
; and ExtMem is allocated, one call of the game's file routine 0x479620 per
; byte, with the byte's address.
; SaveExtRoutine (+0): reached from the jump at 0x43bc30, which took the
; place of the game's call to 0x4937b0; makes that call, then calls every
; non-zero routine of SaveExtCallbacks with ExtMem + 0x40000 in ecx, then
; writes the bytes; continues at 0x43bc35.
; LoadExtRoutine (+0x90): reached from the jump at 0x43bad5 in the same way;
; makes the call, reads the bytes, then calls every non-zero routine of
; LoadExtCallbacks with ExtMem + 0x40000 in ecx; continues at 0x43bada.
; Both go on with every register as the call left it. The slot tables are
; reset to zero on every run; later writers fill them afterwards. Callbacks
; keep ebx, esi, edi, ebp.
; Assumes: the file object is in esi at both hook sites, and 0x479620 is its
; member taking the byte's address as one stack argument it removes.
;@ owner WriteCommonFunctions
;@ entry LoadExtRoutine
;@ extern 0x4937b0 0x479620 0x43bc35 0x43bada
;@ data SaveExtCallbacks 40
;@ data LoadExtCallbacks 40
;@ assumes the file object is in esi at 0x43bc30 and 0x43bad5; 0x479620 thiscall on it with the byte address as one callee-removed argument
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e90c8

%macro EXT_BYTES 0              ; 0x479620 on the file object for each byte
        mov edi, [EXT_MEM_SLOT]
        add edi, 0x40000
        lea ebx, [edi+0xC0000]
%%byte: push edi
        mov ecx, esi
        call 0x479620
        inc edi
        cmp edi, ebx
        jb %%byte
%endmacro

%macro CALLBACKS 1              ; every non-zero routine of a slot table
        xor ebx, ebx
%%slot: mov eax, [%1+ebx*4]
        test eax, eax
        jz %%next
        mov ecx, [EXT_MEM_SLOT]
        add ecx, 0x40000
        call eax
%%next: inc ebx
        cmp ebx, 10
        jb %%slot
%endmacro

SaveExtRoutine:
        call 0x4937b0
        pushad
        cmp byte [SAVE_EXT_FLAG], 0
        je .done
        cmp dword [EXT_MEM_SLOT], 0
        je .done
        CALLBACKS SaveExtCallbacks
        EXT_BYTES
.done:  popad
        jmp 0x43bc35
        times 0x64-($-$$) int3
SaveExtCallbacks:
        times 10 dd 0
        times 0x90-($-$$) int3

LoadExtRoutine:
        call 0x4937b0
        pushad
        cmp byte [SAVE_EXT_FLAG], 0
        je .done
        cmp dword [EXT_MEM_SLOT], 0
        je .done
        EXT_BYTES
        CALLBACKS LoadExtCallbacks
.done:  popad
        jmp 0x43bada
        times 0xf4-($-$$) int3
LoadExtCallbacks:
        times 10 dd 0
        times 288-($-$$) db 0xCC
