; The picture-number test of the expanded critical-hit pictures, in place of
; the game's test on the bounds 0x76, 0xc1 and 0xc4: picture 87 goes on at
; 0x414499, picture 323 at 0x414492, every other one at 0x41449d.
; Written only while the pictures are expanded; the game's own bytes go back
; when they are not.
; Entry: the game's own, at 0x41446d; esi the picture number.
;@ owner WriteOthersRules
;@ extern 0x414492 0x414499 0x41449d
bits 32
org 0x41446d
        cmp esi, 87
        je short 0x414499
        cmp esi, 323
        je short 0x414492
        jmp short 0x41449d
        times 19-($-$$) db 0xCC
