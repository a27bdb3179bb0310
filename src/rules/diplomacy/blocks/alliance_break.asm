; Automatic end of an alliance. The entry (0x8ed728) makes the game call
; the jump replaced (0x4b5050) and goes on behind it; between the two, when
; force a's friendship towards force b is 20 or less after the game's
; update and the two are allied, the alliance ends on both sides and the
; game message "我軍与", the colour code, b's ruler's name, the colour end
; code, "軍" and "因關系惡劣解除同盟！" is shown to a.
; The message goes through `message_routine`, the game's message routine
; with the text and the force it is for as arguments; its address is not
; known to the program, so the slot holds 0 and no message is shown until
; it is filled in.
; Also holds two helpers of friendship_keep: `city_of_force` (eax a place
; number, edx a force: eax the place object when it is a city of that force,
; else 0; keeps ebx, esi, edi, ebp) and `office` (eax a place object, edx a
; facility kind: eax the game's facility test; keeps ebx, esi, edi, ebp).
; Reached from the jump at 0x58cccd, which the writer puts there while the
; automatic end is switched on. Keeps every register and the call's result.
; Assumes: at 0x58cccd esi and edi hold the numbers of forces a and b (as at
; 0x58cc94), and the arguments the game pushed for 0x4b5050 are on the
; stack; a place's method-table entry 0x40 gives its force number;
; 0x490d00 (scenario object) and 0x49dab0 (game object 0x780b3cc, arguments
; place and facility kind) are members.
;@ owner WriteDiplomacyRules
;@ entry city_of_force
;@ entry office
;@ entry after_update
;@ extern 0x4b5050 0x58ccd2 0x490d00 0x49dab0 0x8e8ba0
;@ data texts 45
;@ assumes esi and edi the numbers of the two forces at 0x58cccd with 0x4b5050's arguments on the stack; place method-table entry 0x40 gives its force; 0x49dab0 on 0x780b3cc takes (place, facility kind)
%include "rules/diplomacy/blocks/diplomacy.inc"
%define MESSAGE_SIZE 64
bits 32
org 0x8ed598
city_of_force:
        push ebx
        push esi
        push ebp
        mov ebp, esp
        mov ebx, edx
        xor esi, esi
        cmp eax, 41
        ja .done
        push eax
        mov ecx, SCENARIO
        call PLACE_BY_NUMBER
        mov esi, eax
        test eax, eax
        jz .done
        mov ecx, eax
        mov eax, [eax]
        call [eax+PLACE_FORCE_SLOT]
        cmp eax, ebx
        je .done
        xor esi, esi
.done:  mov eax, esi
        mov esp, ebp
        pop ebp
        pop esi
        pop ebx
        ret

office: push ebp
        mov ebp, esp
        push edx
        push eax
        mov ecx, GAME_OBJECT
        call FACILITY_TEST
        mov esp, ebp
        pop ebp
        ret

; Ends the alliance of force eax with force edx when its friendship
; towards edx is 20 or less; keeps ebx, esi, edi, ebp.
break_check:
        push ebx
        push esi
        push edi
        push ebp
        mov ebp, esp
        mov ebx, eax                ; a
        mov edi, edx                ; b
        imul esi, ebx, FORCE_SIZE
        add esi, FORCES
        cmp byte [esi+edi+FORCE_INTIMACY], 20
        ja .done
        bt [esi+FORCE_ALLIES], edi
        jnc .done
        btr [esi+FORCE_ALLIES], edi
        imul esi, edi, FORCE_SIZE
        add esi, FORCES             ; b's record
        btr [esi+FORCE_ALLIES], ebx
        cmp dword [message_routine], 0
        je .done
        sub esp, MESSAGE_SIZE
        mov edi, esp
        mov ecx, we_and
        call append
        mov ecx, colour_on
        call append
        mov eax, [esi+FORCE_RULER]
        cmp eax, GENERAL_COUNT
        jae .named
        imul ecx, eax, GENERAL_SIZE
        add ecx, GENERALS+GENERAL_SURNAME
        push ecx
        call append
        pop ecx
        add ecx, GENERAL_GIVEN-GENERAL_SURNAME
        call append
.named: mov ecx, colour_off
        call append
        mov ecx, army
        call append
        mov ecx, reason
        call append
        mov byte [edi], 0
        mov eax, esp
        push ebx                    ; the force the message is for
        push eax                    ; the text
        call [message_routine]
.done:  mov esp, ebp
        pop ebp
        pop edi
        pop esi
        pop ebx
        ret

; Copies the zero-ended text at ecx to edi and moves edi behind it.
append: push edi
        call TEXT_COPY_ROUTINE
        add edi, eax
        ret

texts:
we_and:     db 0xA7, 0xDA, 0xAD, 0x78, 0xC9, 0x4F, 0                    ; 我軍与
colour_on:  db 0x1B, 0x5B, 0x31, 0x78, 0
colour_off: db 0x1B, 0x5B, 0x30, 0x78, 0
army:       db 0xAD, 0x78, 0                                            ; 軍
reason:     db 0xA6, 0x5D, 0xC3, 0xF6, 0xA8, 0x74, 0xB4, 0x63, 0xA6, 0x48, 0xB8, 0xD1
            db 0xB0, 0xA3, 0xA6, 0x50, 0xB7, 0xF9, 0xA1, 0x49, 0           ; 因關系惡劣解除同盟！
message_routine: dd 0               ; the game's message routine, not known: none
        times 0x190-($-$$) db 0xCC

after_update:
        call 0x4b5050               ; the game's call, with the arguments it pushed
        pushad
        mov eax, esi
        mov edx, edi
        call break_check
        popad
        jmp 0x58ccd2
        times 440-($-$$) db 0xCC
