; A ruler's strength score as his AI level sets it: level 0 keeps it, 1
; halves it, 2 quarters it (arithmetic shifts), 3 makes it 0, 4 to 6 add
; 200, 500 and 1000, 7 adds 1000 and 500 more above 1000, 8 adds 1000 and
; 1000 more above 1000, 9 and 10 add 1500 and 2000, 11 doubles it and adds
; 2000; a level above 11 keeps it. Then the game goes on at 0x5e9346.
; Reached by the jump at 0x5e91b1: eax the general's number, esi the entry
; of the score array. Keeps every register.
; Assumes: the game routine's score array is the dwords at [esp+0x30] of its
; frame at 0x5e91b1; the general records lie at 0x720da14, 400 bytes each.
;@ owner WriteAiRules
;@ extern 0x5e9346
;@ data levels 48
;@ assumes the score array at [esp+0x30] of the frame at 0x5e91b1; general records at 0x720da14 of 400 bytes
%include "rules/others/blocks/others.inc"
%include "rules/others/blocks/ai/ai.inc"
%define SCORES 0x30
%define SAVED  8                    ; the two registers pushed below
bits 32
org 0x8eccf0
score:  push eax
        push edx
        imul eax, eax, GENERAL_SIZE
        mov eax, [eax+GENERALS+GENERAL_AI]
        shr eax, AI_LEVEL_SHIFT
        cmp eax, AI_LEVELS-1
        ja .done
        lea edx, [esp+SAVED+SCORES+esi*4]
        jmp [levels+eax*4]
.half:  sar dword [edx], 1
        jmp short .done
.quarter:
        sar dword [edx], 2
        jmp short .done
.none:  and dword [edx], 0
        jmp short .done
.add200:
        add dword [edx], 200
        jmp short .done
.add500:
        add dword [edx], 500
        jmp short .done
.add1500:
        add dword [edx], 1500
        jmp short .done
.add1000_500:
        cmp dword [edx], 1000
        jle .add1000
        add dword [edx], 500
        jmp short .add1000
.add1000_1000:
        cmp dword [edx], 1000
        jle .add1000
        add dword [edx], 1000
.add1000:
        add dword [edx], 1000
        jmp short .done
.twice:
        shl dword [edx], 1
.add2000:
        add dword [edx], 2000
.done:  pop edx
        pop eax
        jmp 0x5e9346
        times 0x88-($-$$) db 0xCC
levels: dd score.done, score.half, score.quarter, score.none, score.add200, score.add500
        dd score.add1000, score.add1000_500, score.add1000_1000, score.add1500, score.add2000
        dd score.twice
        times 184-($-$$) db 0xCC
