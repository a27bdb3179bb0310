; WallDurability(force): the force has just completed the technology that
; raises the maximum durability of its places by WALL_STRENGTH_BONUS; each
; of the 87 places it holds keeps its share of the maximum, its durability
; becoming durability x (maximum + bonus) / maximum, rounded down. A place
; without a maximum, with a durability below 0 or above its maximum, or
; whose new maximum is not a positive number keeps its durability.
; Reached through the durability slot of ResearchCompleteHook. Entry:
; stdcall (the force's record). Keeps ebx, esi, edi, ebp.
; Assumes: the force is its record in the game's force table; the game's
; maximum of a place whose force has the technology is its record's
; maximum plus the 32-bit value at 0x47a81e; the 144 bytes from 0x913700,
; an address this program chose, are free in the game's image.
;@ owner WriteTechParameters
;@ assumes the force handed over is its record in the force table 0x7209450; a place's maximum with the technology is its record's maximum plus the dword at 0x47a81e; the 144 bytes from 0x913700 (this program's choice of address) free in the game's image
%include "tech/params/blocks/tech.inc"
bits 32
org 0x913700
        push ebx
        push esi
        push edi
        push ebp
        mov ebp, [esp+20]               ; the force
        xor ebx, ebx                    ; the place
.place: cmp ebx, CITY_COUNT
        jae .outpost
        imul esi, ebx, CITY_SIZE
        mov eax, [esi+CITIES+CITY_CORPS]
        movzx ecx, word [esi+CITIES+CITY_MAX_DURABILITY]
        jmp .owner
.outpost:
        imul esi, ebx, OUTPOST_SIZE
        mov eax, [esi+OUTPOSTS-CITY_COUNT*OUTPOST_SIZE+OUTPOST_CORPS]
        movzx ecx, word [esi+OUTPOSTS-CITY_COUNT*OUTPOST_SIZE+OUTPOST_MAX_DURABILITY]
.owner: cmp eax, LAST_CORPS
        ja .next                        ; no corps (unsigned: -1 too)
        imul eax, eax, CORPS_SIZE
        mov eax, [eax+CORPS+CORPS_FORCE]
        cmp eax, LAST_FORCE
        ja .next
        imul eax, eax, FORCE_SIZE
        add eax, FORCES
        cmp eax, ebp
        jne .next
        jecxz .next                     ; no maximum to keep a share of
        imul edi, ebx, PLACE_VALUE_SIZE
        add edi, PLACE_VALUES
        mov eax, [edi]
        cmp eax, ecx
        ja .next                        ; unsigned: below 0 too
        mov edx, [WALL_STRENGTH_BONUS]
        add edx, ecx
        test edx, edx
        jle .next
        mul edx                         ; durability x new maximum
        div ecx                         ; at most the new maximum
        mov [edi], eax
.next:  inc ebx
        cmp ebx, PLACE_COUNT
        jb .place
        pop ebp
        pop edi
        pop esi
        pop ebx
        ret 4
        times 144-($-$$) db 0xCC
