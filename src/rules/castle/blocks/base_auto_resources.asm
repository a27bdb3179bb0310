; Resources added to a base every turn. For a base that has an owner, that
; passes the owner condition and whose kind is 0 to 2, the row of
; AutoResourceTable for its kind is added: soldiers, money and food through
; the game's get and set routines, the weapons amount to each of the weapon
; kinds 1, 2 and 3, the horses amount to kind 4. Then the call the jump
; replaced (0x5cafd0) is made and the game goes on at 0x59a070.
; The owner condition is the 6-byte conditional jump at +0x18 on the
; game's player test of the owner: its second and third bytes (+0x19,
; +0x1a) are the writer's, 85 A4 skipping a player's bases (电脑), 84 A4 the
; computer's (玩家), 85 00 none (全部).
; AutoResourceTable at +0xd0: three rows of five 32-bit amounts (soldiers,
; money, food, weapons, horses), row k for base kind k (0 city, 1 pass,
; 2 port), written by the writer.
; Reached from the jump at 0x59a06b (CkBxAutoResINC), once per base and turn.
; Entry: esi the base; the replaced call's arguments on the stack. Keeps
; every register up to the replaced call.
; Assumes: esi holds the base at 0x59a06b; 0x487960 answers a base's owner
; force number (negative for none), 0x480c40 is non-zero for a force number
; the player holds (removes it), 0x4878a0 and 0x4878d0 get and set a base's
; soldiers (0), money (1) and food (2), and 0x4962f0 moves an amount
; (third argument) of a weapon kind (first and second) to the base.
;@ owner WriteCastleRules
;@ site condition 2
;@ data auto_resource_table 60
;@ extern 0x487960 0x480c40 0x4878a0 0x4878d0 0x4962f0 0x5cafd0 0x59a070
;@ assumes esi the base at 0x59a06b; members of the base 0x487960 owner, 0x4878a0/0x4878d0 get/set (index), 0x4962f0 (kind, kind, amount); 0x480c40 player test of a force number
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x8eaa30
        pushad
        mov ecx, esi
        call PLACE_OWNER
        test eax, eax
        jl near skip
        push eax
        call FORCE_IS_PLAYER
        test eax, eax
condition equ $+1
        jnz near skip               ; 0F 85 A4 00 00 00; bytes +0x19, +0x1a written by the writer
        mov eax, [esi+PLACE_KIND]
        cmp eax, 2
        ja near skip
        imul edi, eax, 20
        add edi, auto_resource_table
        xor ebx, ebx                ; soldiers, money, food
.value: push ebx
        mov ecx, esi
        call PLACE_GET_VALUE
        add eax, [edi+ebx*4]
        push eax
        push ebx
        mov ecx, esi
        call PLACE_SET_VALUE
        inc ebx
        cmp ebx, 3
        jb .value
        mov ebx, 1                  ; weapon kinds 1 to 3
.weapon:
        push dword [edi+12]
        push ebx
        push ebx
        mov ecx, esi
        call PLACE_WEAPONS
        inc ebx
        cmp ebx, 4
        jb .weapon
        push dword [edi+16]         ; horses
        push 4
        push 4
        mov ecx, esi
        call PLACE_WEAPONS
        times 0xc2-($-$$) nop
skip:   popad
        call 0x5cafd0               ; replaced
        jmp 0x59a070
        times 0xd0-($-$$) db 0xCC
auto_resource_table:                ; the amounts written when the option is off
        dd 500, 1000, 5000, 400, 200
        dd 250, 500, 2500, 200, 100
        dd 250, 500, 2500, 200, 100
        times 272-($-$$) db 0xCC
