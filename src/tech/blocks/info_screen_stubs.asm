; InfoScreenStubs: the information screen names each technology through
; TechInfoEntry and draws every technology that its force may not research,
; researched or not, with the picture 402 in the colour 0xffa0a0a0.
; `entry_stub` is reached from the jump at 0x62a81e, which replaces the
; game's call of 0x4d7b00: it makes that call, then
; TechInfoEntry(screen, n), and goes on at 0x62a823. `banned_stub` is
; reached from the jump at 0x62a894 at the start of the rewritten
; prerequisite test: a banned technology goes on at 0x62a8c1 with eax the
; picture and edx the colour, another at 0x62a89a (the test's `back`).
; Entry: ebx the technology's number, esi the screen; at the banned stub
; edi the force shown.
; Assumes: ebx, esi and edi as said at 0x62a81e and 0x62a894; the game
; draws from 0x62a8c1 with the picture in eax and the colour in edx.
;@ owner WriteExpandedTechTree
;@ entry banned_stub
;@ extern 0x4d7b00 0x62a823 0x62a8c1
;@ assumes ebx the technology's number, esi the screen at 0x62a81e and 0x62a894, edi the force at 0x62a894; picture in eax and colour in edx read from 0x62a8c1
%include "tech/blocks/tech.inc"
bits 32
org 0x914168
entry_stub:
        call UI_SET_TEXT                ; the displaced call, its arguments as pushed
        push ebx
        push esi
        call TECH_INFO_ENTRY
        jmp 0x62a823
        times 0x18-($-$$) db 0xCC
banned_stub:
        push ebx
        push edi
        call DISABLED_TEST
        test eax, eax
        jz .own
        mov eax, 402
        mov edx, COLOUR_BANNED
        jmp 0x62a8c1
.own:   jmp 0x62a89a
        times 64-($-$$) db 0xCC
