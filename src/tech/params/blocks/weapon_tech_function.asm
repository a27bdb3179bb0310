; WeaponTechFunction, written over the game's routine in place: the
; technology a siege or ship weapon needs. Three records of the kind and its
; technology number (the wooden beast, the catapult, the fighting ship; the
; technology writer fills the numbers); the lookup itself runs in
; ShipTechHelpers (weapon_lookup), any other kind gives -1.
; Entry: the weapon kind as the one stack argument, which it removes.
; Result in eax; ecx and edx are not kept, the rest is.
; Assumes: the game's callers pass the kind as a removed stack argument; the
; kinds are the army record's equipment kinds (7 catapult, 8 wooden beast,
; 11 fighting ship).
;@ owner WriteTechParameters
;@ extern 0x8ecc70
;@ data records 19
;@ value beast_tech 0x0a 1
;@ value catapult_tech 0x10 1
;@ value ship_tech 0x16 1
;@ assumes the kind as one removed stack argument; kinds 7 catapult, 8 wooden beast, 11 fighting ship
%include "tech/params/blocks/tech.inc"
bits 32
org 0x5c62bc
        jmp 0x8ecc70                    ; weapon_lookup
        times 0x09-($-$$) int3
records:
        db KIND_WOODEN_BEAST
beast_tech:
        db 28                           ; written by the technology writer
        times 4 db 0xCC
        db KIND_CATAPULT
catapult_tech:
        db 22
        times 4 db 0xCC
        db KIND_FIGHTING_SHIP
ship_tech:
        db 22
        times 28-($-$$) db 0xCC
