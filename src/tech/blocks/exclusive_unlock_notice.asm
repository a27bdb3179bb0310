; ExclusiveUnlockNotice: after the game's research completion (the call of
; 0x589780 it displaces), a force whose dword +0x60 is at most 7 is told of
; each of its two exclusive technologies that is unlocked now and names the
; technology just completed among its two unlocking ones: the message
; "專屬科技", the colour code ESC "[1x", the technology's name, ESC "[0x" and
; "已解鎖！", spoken by the force's general (dword +8; general 715 when that
; number is above 1099). Then the game goes on at 0x5d7c1f.
; Also `tech_record` (TECH_RECORD, stdcall (n)): the record of common
; technology n, the game's own for 0 to 35, ExtendedTechRecord for others.
; Reached from the jump at 0x5d7c1a. Entry: the completion call's arguments
; pushed, ebx the force, edi the number of the technology just completed.
; Keeps every register but what the completion call changes.
; Assumes: ebx and edi as said at 0x5d7c1a; the message window as in
; tech.inc (GAME_SAY).
;@ owner WriteExpandedTechTree
;@ entry tech_record
;@ extern 0x589780 0x5d7c1f 0x588c00
;@ data title 13
;@ data tail 13
;@ assumes ebx the force and edi the completed technology at 0x5d7c1a; the message window 0x588c00 stdcall (general, text)
%include "tech/blocks/tech.inc"
%define NOTICE_TEXT (TEXT_SCRATCH + 0x80)
bits 32
org 0x914828
        call 0x589780                   ; the displaced call
        pushad
        cmp dword [ebx+FORCE_KIND], 7
        ja .end
        xor esi, esi                    ; k
.slot:  push esi
        push ebx
        call EXCL_OF_FORCE
        test eax, eax
        js .next
        mov ebp, eax
        push eax
        push ebx
        call EXCL_UNLOCKED
        test eax, eax
        jz .next
        push ebp
        call EXCL_RECORD
        movsx ecx, byte [eax+EXCL_UNLOCK]
        cmp ecx, edi
        je .say
        movsx ecx, byte [eax+EXCL_UNLOCK+1]
        cmp ecx, edi
        jne .next
.say:   push esi
        push edi
        mov edx, eax
        mov edi, NOTICE_TEXT
        mov esi, title
        call copy
        mov esi, edx                    ; the name
        call copy
        mov esi, tail
        call copy
        pop edi
        pop esi
        mov eax, [ebx+FORCE_GENERAL]
        cmp eax, GENERAL_LAST
        jbe .speak
        mov eax, GENERAL_FALLBACK
.speak: push NOTICE_TEXT
        push eax
        call GAME_SAY
.next:  inc esi
        cmp esi, 2
        jb .slot
.end:   popad
        jmp 0x5d7c1f

; Copies the text at esi to edi, its NUL included; edi ends on the NUL.
copy:   lodsb
        stosb
        test al, al
        jnz copy
        dec edi
        ret

title:  db 0xb1, 0x4d, 0xc4, 0xdd, 0xac, 0xec, 0xa7, 0xde, 0x1b, '[1x', 0
tail:   db 0x1b, '[0x', 0xa4, 0x77, 0xb8, 0xd1, 0xc2, 0xea, 0xa1, 0x49, 0

        times 0xd8-($-$$) db 0xCC       ; TECH_RECORD
tech_record:
        mov eax, [esp+4]
        cmp eax, 36
        jae EXT_TECH_RECORD             ; unsigned: negative n too
        imul eax, eax, TECH_RECORD_SIZE
        add eax, TECH_RECORDS
        ret 4
        times 248-($-$$) db 0xCC
