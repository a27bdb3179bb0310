; The navy rule's store: the value at hand goes into the game fields
; 0x8a5e2c and 0x8a5e10, and the game routine returns.
; Reached from the jump at 0x4839d9 (over the game's store into 0x8a5e2c).
;@ owner WriteTroopSpecialEffects
bits 32
org 0x912f28
        mov [0x8a5e2c], eax
        mov [0x8a5e10], eax
        ret
        times 16-($-$$) db 0xCC
