; TechInfoEntry(screen, n): the first information record of technology n
; (the first dword of entry n of the information table at 0x9a0e80) shows
; the technology's name, or "───" when DisabledUnresearched says so for
; the research screen's force (SCREEN_FORCE, which only that screen's hook
; writes: the game hands this entry no force of its own). Every Apply sets
; that force to 0: until the research screen opens again no technology is
; shown banned.
; Called by the information stub. Entry: stdcall (screen, n). ecx, edx and
; eax are not kept.
; Assumes: the text setter as in tech.inc; the information screen shows the
; force the research screen showed last.
;@ owner WriteExpandedTechTree
;@ extern 0x4d7b00
;@ assumes the text setter 0x4d7b00 (thiscall, record, text, colour); the information screen shows the research screen's last force
%include "tech/blocks/tech.inc"
bits 32
org 0x9147e8
        push esi
        push edi
        mov esi, [esp+16]               ; n
        push esi
        call TECH_RECORD
        lea edi, [eax+TECH_NAME]
        push esi
        push dword [SCREEN_FORCE]
        call DISABLED_UNRESEARCHED
        test eax, eax
        jz .text
        mov edi, TEXT_BANNED_NAME
.text:  push -1                         ; white
        push edi
        lea eax, [esi+esi*2]
        push dword [INFO_TECH_TABLE+eax*4]
        mov ecx, [esp+24]               ; screen
        call UI_SET_TEXT
        pop edi
        pop esi
        ret 8
        times 64-($-$$) db 0xCC
