; Monthly alliance income. The entry runs the walk, then the instruction the
; jump replaced (mov ecx, 0x780b3cc), and goes on behind the jump.
; The walk takes every base 0..86 that has a force 0..41: at the place of
; its force's ruler the capital income from every allied force, with the
; city's bonuses; at a city the neighbour income from each neighbour city an
; allied force holds. The technique points go to the owning force (at most
; 65535), the money to the base, shown with the game's number display
; (kind 3).
; Reached from the jump at 0x590cb7, which the writer puts there while the
; income is switched on. Keeps every register.
; Assumes: the place objects are the bases' records (money at +68 of a
; city's, at +40 of a pass's or port's); a place's method-table entry 0x40
; gives its force number; 0x588bb0 on 0x96a59d8 shows (change, kind,
; object). Cleanup of the game routines' arguments does not matter: the
; stack is restored from ebp.
;@ owner WriteDiplomacyRules
;@ extern 0x590cbc 0x490d00 0x47a630 0x8e8be0 0x8e8af0 0x588bb0 0x8ed270 0x8ed388 0x8ed4e1 0x8ed51d
;@ assumes place objects are the base records (money +68 city, +40 pass or port); place method-table entry 0x40 gives its force; 0x588bb0 on 0x96a59d8 takes (change, kind, object)
%include "rules/diplomacy/blocks/diplomacy.inc"
%include "rules/diplomacy/blocks/alliance.inc"
bits 32
org 0x8ed178
        pushad
        call walk
        popad
        mov ecx, GAME_OBJECT        ; the instruction the jump replaced
        jmp 0x590cbc

walk:   push ebp
        mov ebp, esp
        sub esp, 8
        xor ebx, ebx                ; the base
        jmp .first
.done:  mov esp, ebp
        pop ebp
        ret
.next:  inc ebx
.first: cmp ebx, 87
        jae .done
        lea esp, [ebp-8]
        push ebx
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        test eax, eax
        jz .next
        mov esi, eax
        mov ecx, esi
        call IS_VALID
        test eax, eax
        jz .next
        mov ecx, esi
        mov eax, [esi]
        call [eax+PLACE_FORCE_SLOT]
        cmp eax, 41
        ja .next                    ; no force
        mov edi, eax
        xor eax, eax
        mov TECH, eax
        mov MONEY, eax

        push esi
        call GENERAL_PLACE_MATCH
        test eax, eax
        jz .neighbours
        call CAPITAL_INCOME
        push edx                    ; the technique points
        call TRADE_BONUS
        push 32767
        call AT_MOST_ROUTINE
        mov MONEY, eax
        pop eax
        call LEARNING_BONUS
        push 32767
        call AT_MOST_ROUTINE
        mov TECH, eax
.neighbours:
        cmp ebx, 41
        ja .pay
        call NEIGHBOUR_INCOME
        add MONEY, eax
        add TECH, edx

.pay:   mov ecx, TECH
        jecxz .money
        imul eax, edi, FORCE_SIZE
        movzx edx, word [eax+FORCES+FORCE_TECH_POINTS]
        add edx, ecx
        cmp edx, 0xFFFF
        jbe .points
        mov edx, 0xFFFF
.points:
        mov [eax+FORCES+FORCE_TECH_POINTS], dx
.money: mov ecx, MONEY
        test ecx, ecx
        jle .next
        lea eax, [esi+CITY_MONEY]
        cmp ebx, 42
        jb .city
        lea eax, [esi+BASE_MONEY]
.city:  add [eax], ecx
        push esi
        push 3
        push ecx
        mov ecx, DISPLAY_OBJECT
        call NUMBER_DISPLAY
        jmp .next
        times 248-($-$$) db 0xCC
