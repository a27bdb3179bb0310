; ScenarioExtRoutine: brings a scenario's extended bytes into ExtMem. Reached
; from the jump at 0x43b9eb, which took the place of the game's call to
; 0x4937b0; the block makes that call first. When the loaded scenario data
; (pointer at +0x1c of the game's object) is there and has a non-zero byte at
; 0x3f40, and ExtMem is allocated, the 0x40000 bytes at offset 0x2981a of the
; data are copied to the start of ExtMem and every non-zero routine of
; ScenarioExtCallbacks is called with ExtMem in ecx. Continues at 0x43b9f0
; with every register as the call left it.
; The ten callback slots are reset to zero on every run; later writers fill
; them afterwards. Callbacks keep ebx, esi, edi, ebp.
; Assumes: the game's object is in esi at the hook site.
;@ owner WriteCommonFunctions
;@ extern 0x4937b0 0x43b9f0
;@ data ScenarioExtCallbacks 40
;@ assumes the game's object (scenario data pointer at +0x1c) is in esi at 0x43b9eb
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e9048
        call 0x4937b0
        pushad
        mov eax, [esi+0x1c]
        test eax, eax
        jz .done
        cmp byte [eax+0x3f40], 0
        je .done
        mov edi, [EXT_MEM_SLOT]
        test edi, edi
        jz .done
        lea esi, [eax+0x2981a]
        mov ecx, 0x40000/4
        cld
        rep movsd
        xor ebx, ebx
.callback:
        mov eax, [ScenarioExtCallbacks+ebx*4]
        test eax, eax
        jz .next
        mov ecx, [EXT_MEM_SLOT]
        call eax
.next:  inc ebx
        cmp ebx, 10
        jb .callback
.done:  popad
        jmp 0x43b9f0
        times 0x54-($-$$) int3
ScenarioExtCallbacks:
        times 10 dd 0
        times 128-($-$$) db 0xCC
