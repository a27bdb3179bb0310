; Marks the effects of the generals of a place: for an object whose place
; number (the scenario's 0x491770) is 0..86, mark_effects (0x90a0c8) for
; every general 0..1099 that the look-up finds, that is valid (0x47a630),
; whose +0x98 is that place and whose status (+0xa0) is 0..3. The walk takes
; all 1100 of the game's generals; one that stopped at 1098 would never mark
; the last.
; Called by later writers' code (the command-cost refresh 0x8eb1e0). Entry:
; ecx the object (a member routine); stack arguments buffer, count, base as
; mark_effects takes them, removed. eax, ecx, edx are not kept; the rest is.
; Assumes: 0x491770 and 0x490b00 are members of the scenario object taking
; one stack argument they remove; 0x47a630 is a member of the object it tests,
; without arguments.
;@ owner WriteComboSkillBaseCode
;@ extern 0x491770 0x490b00 0x47a630
;@ assumes 0x491770, 0x490b00 thiscall on the scenario object, one callee-removed argument; 0x47a630 thiscall on the object tested, no arguments
%include "rules/base/blocks/combo/combo.inc"
bits 32
org 0x90a198
        push esi
        push edi
        push ebx
        push ecx
        mov ecx, SCENARIO
        call PLACE_INDEX_OF
        cmp eax, 86
        ja .done                        ; unsigned: no place either
        mov ebx, eax
        xor esi, esi                    ; general number
.next:  push esi
        mov ecx, SCENARIO
        call GENERAL_BY_NUMBER
        test eax, eax
        jz .skip
        mov edi, eax
        mov ecx, eax
        call IS_VALID
        test eax, eax
        jz .skip
        cmp [edi+GENERAL_HOME], ebx
        jne .skip
        cmp dword [edi+GENERAL_STATUS], 3
        ja .skip
        push dword [esp+24]             ; base
        push dword [esp+24]             ; count
        push dword [esp+24]             ; buffer
        mov ecx, edi
        call MARK_EFFECTS
.skip:  inc esi
        cmp esi, GENERAL_COUNT
        jb .next
.done:  pop ebx
        pop edi
        pop esi
        ret 12
        times 112-($-$$) db 0xCC
