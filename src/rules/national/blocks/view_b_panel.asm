; Panel hook of view B: after the game's own call of 0x622580, the value
; elements 0x1a17 and 0x1a22 show fields 43 and 44 (the two populations) of
; the shown place through the view's text routine 0x4c7540, and the title
; elements 0x1a15 and 0x1a20 show labels A and B. Reached from the jump at
; 0x627c11; goes on at 0x627c16.
; Entry: the arguments of the replaced call on the stack. Keeps every
; register as the replaced call left it.
; Assumes: at 0x627c11 ecx and esi hold the panel window and edi the shown
; place; 0x622580 is the window's member setting an element (first argument)
; to a text (second argument), removing both; the text routine takes
; (record, field) and removes them, giving a zero-ended text.
;@ owner WritePopulationRules
;@ extern 0x622580 0x4c7540 0x627c16
;@ assumes esi the panel window and edi the shown record at 0x627c11; 0x622580 window member (element, text); 0x4c7540 (record, field) gives the field's text
%include "rules/national/blocks/national.inc"
%define TEXT_ROUTINE 0x4c7540
%define CITY_FIELD 43
%define RURAL_FIELD 44
%define CITY_VALUE 0x1a17
%define RURAL_VALUE 0x1a22
%define CITY_TITLE 0x1a15
%define RURAL_TITLE 0x1a20
%define CONTINUE 0x627c16
bits 32
org 0x910368
%include "rules/national/blocks/panel_hook.inc"
        times 112-($-$$) db 0xCC
