; Technology taken when a force is destroyed. When the base taken is a city
; (place 0 to 41) and the losing force's count asked with 22 is at most 1:
; a draw r of 0..99 gives the level limit L = 6 - j, j the first threshold
; above r (6 when none); the technologies 0..63 that the losing force has
; and the destroying force lacks, whose record exists, that are not the
; destroying force's +0x9c, whose level is at most L and whose
; prerequisite (negative for none) the destroying force has, are listed,
; and one of them, drawn at random, is granted. A destroying force whose
; +0x60 is at most 7 is told "敵方科技 <name> 已獲得！" (the name in colour).
; The six threshold bytes at +0x2c are the writer's (EdCaptureTech).
; Called from 0x4b32d2 (CkBxCaptureTech), in the destroyed-city share
; code; returns there. Keeps every register.
; Entry: ebx the place number of the base taken, esi the destroying force,
; edi the losing force.
; Assumes: those registers at 0x4b32d2; 0x480f70 a force's count (argument),
; 0x4811e0 and 0x481260 a force's technology test and grant (argument),
; 0x490c10 the scenario's technology record of a number (0 for none) with
; its name at +0; 0x5890a0 shows a text (first argument) to a force
; (second). The stack is restored from ebp after every game call.
;@ owner WriteCastleRules
;@ data texts 0x2c
;@ data thresholds 6
;@ entry capture
;@ extern 0x472150 0x480f70 0x4811e0 0x481260 0x490c10 0x5890a0
;@ assumes ebx the place taken, esi the destroying and edi the losing force at 0x4b32d2; force members 0x480f70 count, 0x4811e0 has and 0x481260 grant technology; 0x490c10 technology record, name at +0; 0x5890a0 message (text, force)
%include "rules/castle/blocks/castle.inc"
bits 32
org 0x9149b8

%define CANDIDATES WORK_AREA        ; technology numbers found, one byte each
%define MESSAGE    WORK_AREA        ; then the message, over the list
%define NAME_MAX   24

texts:
enemy_tech:
        db 0xBC, 0xC4, 0xA4, 0xE8, 0xAC, 0xEC, 0xA7, 0xDE, 0     ; 敵方科技
        times 0x10-($-$$) db 0
obtained:
        db 0xA4, 0x77, 0xC0, 0xF2, 0xB1, 0x6F, 0xA1, 0x49, 0     ; 已獲得！
        times 0x2c-($-$$) db 0
thresholds:
        db 4, 12, 24, 40, 60, 84    ; written by the writer
        times 0x34-($-$$) db 0xCC

; Copies the zero-ended text at ecx, at most edx bytes, to edi.
copy_text:
        mov al, [ecx]
        test al, al
        jz .done
        stosb
        inc ecx
        dec edx
        jnz copy_text
.done:  ret

; MESSAGE := 敵方科技, colour on, the name of technology [ebp-4], colour off,
; 已獲得！; edi is lost. Called from capture's frame (return address at [ebp-12]).
compose:
        cld
        mov edi, MESSAGE
        mov ecx, enemy_tech
        mov edx, NAME_MAX
        call copy_text
        mov eax, 0x78315B1B         ; 1B 5B 31 78
        stosd
        push dword [ebp-4]
        mov ecx, SCENARIO
        call TECH_BY_NUMBER
        lea esp, [ebp-12]
        lea ecx, [eax+TECH_NAME]
        mov edx, NAME_MAX
        call copy_text
        mov eax, 0x78305B1B         ; 1B 5B 30 78
        stosd
        mov ecx, obtained
        mov edx, NAME_MAX
        call copy_text
        mov byte [edi], 0
        ret
; ZF clear when technology [ebp-4] may be taken under level limit [ebp-8];
; called from capture's frame, so its own return address is at [ebp-12].
eligible:
        mov ecx, edi
        push dword [ebp-4]
        call FORCE_HAS_TECH
        lea esp, [ebp-12]
        test eax, eax
        jz .no
        mov ecx, esi
        push dword [ebp-4]
        call FORCE_HAS_TECH
        lea esp, [ebp-12]
        test eax, eax
        jnz .not
        mov eax, [ebp-4]
        cmp eax, [esi+FORCE_STUDY]
        je .not
        push eax
        mov ecx, SCENARIO
        call TECH_BY_NUMBER
        lea esp, [ebp-12]
        test eax, eax
        jz .no
        movzx edx, byte [eax+TECH_LEVEL]
        cmp edx, [ebp-8]
        ja .not
        mov eax, [eax+TECH_PREREQ]
        test eax, eax
        js .yes
        mov ecx, esi
        push eax
        call FORCE_HAS_TECH
        lea esp, [ebp-12]
        test eax, eax
        ret
.yes:   or eax, 1
        ret
.not:   xor eax, eax
.no:    ret

        times 0x128-($-$$) db 0xCC

capture:
        pushad
        mov ebp, esp
        sub esp, 8                  ; [ebp-4] technology number, [ebp-8] level limit
        cmp ebx, 41
        ja .out
        mov ecx, edi
        push LOSING_FORCE_COUNT
        call FORCE_COUNT
        lea esp, [ebp-8]
        cmp eax, 1
        jg .out
        push 100
        call RANDOM_RANGE
        lea esp, [ebp-8]
        xor ecx, ecx
.limit: movzx edx, byte [thresholds+ecx]
        cmp eax, edx
        jb .found
        inc ecx
        cmp ecx, 6
        jb .limit
.found: mov edx, 6
        sub edx, ecx
        jz .out                     ; limit 0: nothing can be taken
        mov [ebp-8], edx
        xor ebx, ebx                ; technologies listed
        mov dword [ebp-4], 0
.each:  call eligible
        jz .next
        mov eax, [ebp-4]
        mov [CANDIDATES+ebx], al
        inc ebx
.next:  inc dword [ebp-4]
        cmp dword [ebp-4], TECH_COUNT
        jb .each
        test ebx, ebx
        jz .out
        push ebx
        call RANDOM_RANGE
        lea esp, [ebp-8]
        movzx eax, byte [CANDIDATES+eax]
        mov [ebp-4], eax
        mov ecx, esi
        push eax
        call FORCE_GRANT_TECH
        lea esp, [ebp-8]
        cmp dword [esi+FORCE_SEAT], 7
        jg .out
        call compose
        push esi
        push MESSAGE
        call SHOW_MESSAGE
.out:   mov esp, ebp
        popad
        ret
        times 520-($-$$) db 0xCC
