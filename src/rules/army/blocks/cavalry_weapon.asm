; The weapon of a cavalry unit being created (record edi): with horses as
; its first kind, unless the record's dword +4 is 1, the horses go to the
; second slot (quantity: the soldiers) and the first slot takes the spear,
; halberd or crossbow (1, 2, 3) of the largest stock in the record's city
; (the game's routine 0x486950), the highest kind on a tie, the running
; maximum starting at the dword +4, with the soldiers as its quantity when
; that stock holds them all; else the sword (0) with quantity 0. The dword
; +4 is 0 afterwards. Then the game's xor ebx, ebx and lea esi, [edi+0x20]
; that the jump replaced; back to 0x5db99d.
; Reached from the jump at 0x5db998 (while combined cavalry is on).
; Assumes: at 0x5db998 edi is the creation record: +0x04 the maximum's
; start, +0x08 the city, +0x10 the soldiers, +0x20 .. +0x2c the two slots
; (kind, quantity); 0x486950 is a member of the city taking the kind; eax,
; ecx, edx are free.
;@ owner WriteArmyRules
;@ extern 0x486950 0x5db99d
;@ assumes 0x5db998: edi the creation record (+0x04 maximum start, +0x08 city, +0x10 soldiers, +0x20.. the slots); 0x486950 thiscall on the city with the kind; eax, ecx, edx free
%include "rules/army/blocks/army.inc"
bits 32
org 0x913580
        cmp dword [edi+0x20], HORSE
        jne game
        cmp dword [edi+4], 1
        je game
        push ebx
        push esi
        mov eax, [edi+0x10]
        mov dword [edi+0x28], HORSE
        mov [edi+0x2c], eax
        xor ebx, ebx                    ; the best weapon so far
        xor esi, esi                    ; the kind looked at
next:   inc esi
        push esi
        mov ecx, [edi+8]
        call 0x486950
        cmp eax, [edi+4]
        jl .lower
        mov [edi+4], eax
        mov ebx, esi
.lower: cmp esi, 3
        jb next
        mov eax, [edi+0x10]
        test ebx, ebx
        jz .sword
        cmp [edi+4], eax
        jge .armed
.sword: xor ebx, ebx
        xor eax, eax
.armed: mov [edi+0x20], ebx
        mov [edi+0x24], eax
        and dword [edi+4], 0
        pop esi
        pop ebx
game:   xor ebx, ebx
        lea esi, [edi+0x20]
        jmp 0x5db99d
        times 96-($-$$) db 0xCC
