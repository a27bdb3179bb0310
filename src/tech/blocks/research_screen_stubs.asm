; ResearchScreenStubs: the research screen shows a technology that the
; screen's force may not research and has not researched as "───", and
; gives every technology its force may not research the description
; "勢力禁止研究此項科技".
; `name_stub` is reached from the jump at 0x6111e8, which replaces the
; screen's call that sets the technology's name: it puts "───" in place of
; the text argument when DisabledUnresearched says so, makes the call and
; goes on at 0x6111ed. `description_stub` is reached from the jump at
; 0x6107be in the rewritten prerequisite test: it pushes the description
; or the banned text and goes back to 0x6107c6.
; `screen_force` holds the screen's force, stored by the hook at 0x6111aa.
; Every Apply writes the block whole and so the dword 0, for which every
; test answers no: until the research screen opens again no name shows as
; "───" and no description is banned.
; Entry: at the name stub the call's arguments (record, text, colour) on
; the stack and ecx the screen, ebx the technology's number; at the
; description stub ebx the number and edi the description.
; Assumes: the displaced instruction at 0x6111e8 is the screen's call of
; the text setter with the arguments above; ebx the technology's number at
; both sites; ecx and edx are not live at 0x6107be.
;@ owner WriteExpandedTechTree
;@ entry description_stub
;@ data screen_force 4
;@ extern 0x4d7b00 0x6111ed 0x6107c6
;@ assumes the text setter's call (record, text, colour; ecx the screen) displaced at 0x6111e8; ebx the technology's number at 0x6111e8 and 0x6107be
%include "tech/blocks/tech.inc"
bits 32
org 0x914118
name_stub:
        push ecx
        push ebx
        push dword [SCREEN_FORCE]
        call DISABLED_UNRESEARCHED
        pop ecx
        test eax, eax
        jz .call
        mov dword [esp+4], TEXT_BANNED_NAME
.call:  call UI_SET_TEXT
        jmp 0x6111ed
        times 0x2c-($-$$) db 0xCC       ; SCREEN_FORCE
screen_force:
        dd 0
description_stub:
        push ebx
        push dword [SCREEN_FORCE]
        call DISABLED_TEST
        test eax, eax
        jz .own
        push TEXT_BANNED_DESC
        jmp 0x6107c6
.own:   push edi
        jmp 0x6107c6
        times 80-($-$$) db 0xCC
