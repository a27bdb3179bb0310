; The population mode's menu entry: element 0x1dbe shows 人口, then the
; game's own mov eax, 1 that the jump replaced. Reached from the jump at
; 0x637972; goes on at 0x637977.
; Entry: ecx the menu window.
; Assumes: ecx holds the menu window at 0x637972 and is not used behind
; the site; 0x622580 is the window's member setting an element (first
; argument) to a text (second argument), removing both.
;@ owner WritePopulationRules
;@ extern 0x622580 0x637977
;@ assumes ecx the menu window at 0x637972, free behind it; 0x622580 window member (element, text)
%include "rules/national/blocks/national.inc"
bits 32
org 0x911640
        push 0x910680                   ; 人口
        push 0x1dbe
        call ELEMENT_TEXT
        push 1
        pop eax                         ; the replaced mov eax, 1
        jmp 0x637977
        times 24-($-$$) db 0xCC
