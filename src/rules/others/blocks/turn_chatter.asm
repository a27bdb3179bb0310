; Turn chatter: after the call its hook took the place of, a random general
; who serves the same corps as the general in hand and is no captive says
; message `start` + his number, when the game has that message.
; Offset 0 is the walk over the 1100 general records: ebx the corps, edx the
; index of the candidate wanted (-1 to count them); answers the count in
; eax, and for a candidate found ecx its number and edi its record + 0x94
; (ecx 1100 when none). Keeps ebx, edx, esi, ebp.
; Reached (`chatter`) by the jump at 0x6884b6; goes back to 0x6884bb with
; the registers and the answer of the game's call as it left them.
; Assumes: at 0x6884b6 esi holds the general in hand; the game's routine
; 0x4f5450 (the call the hook takes the place of) is a member of a general
; that says the message whose number it takes, when the game has one.
;@ owner WriteOthersRules
;@ entry chatter
;@ extern 0x4f5450 0x472150 0x6884bb
;@ value start 0x63 4
;@ assumes esi the general in hand at 0x6884b6; 0x4f5450 a member of a general saying message (argument) when the game has it
%include "rules/others/blocks/others.inc"
%define SAY_MESSAGE 0x4f5450
bits 32
org 0x8ea628
        xor eax, eax
        mov edi, GENERALS+GENERAL_CORPS
        xor ecx, ecx
.next:  cmp [edi], ebx
        jne .skip
        cmp dword [edi+GENERAL_STATE-GENERAL_CORPS], STATE_CAPTIVE
        je .skip
        cmp eax, edx
        je .found
        inc eax
.skip:  add edi, GENERAL_SIZE
        inc ecx
        cmp ecx, GENERAL_COUNT
        jb .next
.found: ret
        times 0x28-($-$$) db 0xCC
chatter:
        call SAY_MESSAGE
        pushad
        mov ebx, [esi+GENERAL_CORPS]
        or edx, -1
        call 0x8ea628
        test eax, eax
        jz .out
        mov ebp, esp
        push eax
        call RANDOM_RANGE
        mov esp, ebp
        mov edx, eax
        call 0x8ea628
        cmp ecx, GENERAL_COUNT
        jae .out
        times 0x61-($-$$) nop
start   equ $+2
        add ecx, strict dword 20000
        push ecx
        lea ecx, [edi-GENERAL_CORPS]
        call SAY_MESSAGE
.out:   popad
        jmp 0x6884bb
        times 176-($-$$) db 0xCC
