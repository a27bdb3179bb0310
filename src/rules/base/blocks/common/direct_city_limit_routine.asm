; DirectCityLimitRoutine: how many cities a corps governs without penalty:
; base + multiplier x n, n the answer of the game's technology test 0x4811e0
; on the corps' force record for the technology number below (0 when there
; is no record). The record is found (0x490aa0) by the number the object's
; virtual slot at byte offset 0x40 gives.
; Called by the blocks of the politics writer.
; The technology writer fills tech and multiplier, the politics writer base;
; as written here: -1, 2 and 6.
; Entry: ecx the object. Result in eax; ecx and edx are not kept, the rest is.
; Assumes: the virtual slot is a member without arguments; 0x490aa0 a member
; of the scenario object and 0x4811e0 a member of the record, each taking one
; stack argument it removes.
;@ owner WriteCommonFunctions
;@ extern 0x490aa0 0x4811e0
;@ value tech 0x15 1
;@ value multiplier 0x1f 1
;@ value base 0x22 1
;@ assumes virtual slot 0x40 thiscall without arguments; 0x490aa0 thiscall on the scenario object and 0x4811e0 thiscall on the record, one callee-removed argument each
%include "rules/base/blocks/common/game.inc"
bits 32
org 0x8e8c30
        mov eax, [ecx]
        call [eax+0x40]
        push eax
        mov ecx, SCENARIO
        call FORCE_BY_NUMBER
        test eax, eax
        jz .no_record
tech    equ $+1
        push strict byte -1
        mov ecx, eax
        call 0x4811e0
.scale:
multiplier equ $+2
        imul eax, eax, strict byte 2
base    equ $+2
        add eax, strict byte 6
        ret
.no_record:
        xor eax, eax
        jmp .scale
        times 40-($-$$) db 0xCC
