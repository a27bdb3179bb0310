; No riots in the lands of a computer force: the riot roll's chance becomes
; 0 when the force answers 0 to the player test, then the roll is made.
; Reached by the jump at 0x58cfe2, which takes the place of the game's jump
; to the chance routine 0x4721d0: [esp+4] the chance in percent.
; Assumes: esi holds the force object at 0x58cfe2; the player test is its
; routine-table slot 0x48 thiscall without arguments.
;@ owner WriteOthersRules
;@ extern 0x4721d0
;@ assumes esi the force object at 0x58cfe2; the player test routine-table slot 0x48 thiscall without arguments
%include "rules/others/blocks/others.inc"
bits 32
org 0x8ed070
        mov ecx, esi
        mov eax, [ecx]
        call [eax+PLAYER_TEST]
        test eax, eax
        jnz .roll
        mov dword [esp+4], 0
.roll:  jmp CHANCE
        times 24-($-$$) db 0xCC
