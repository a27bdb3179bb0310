; Panel hook of view D: after the game's own call of 0x622580, the value
; elements 0x1687 and 0x1692 show fields 47 and 48 (the two populations) of
; the shown group record through the view's text routine 0x4c4d30, and the
; title elements 0x1685 and 0x1690 show labels A and B. Reached from the
; jump at 0x625c7e; goes on at 0x625c83.
; Entry: the arguments of the replaced call on the stack. Keeps every
; register as the replaced call left it.
; Assumes: at 0x625c7e ecx and esi hold the panel window and edi the shown
; group record; 0x622580 is the window's member setting an element (first
; argument) to a text (second argument), removing both; the text routine
; takes (record, field) and removes them, giving a zero-ended text.
;@ owner WritePopulationRules
;@ extern 0x622580 0x4c4d30 0x625c83
;@ assumes esi the panel window and edi the shown record at 0x625c7e; 0x622580 window member (element, text); 0x4c4d30 (record, field) gives the field's text
%include "rules/national/blocks/national.inc"
%define TEXT_ROUTINE 0x4c4d30
%define CITY_FIELD 47
%define RURAL_FIELD 48
%define CITY_VALUE 0x1687
%define RURAL_VALUE 0x1692
%define CITY_TITLE 0x1685
%define RURAL_TITLE 0x1690
%define CONTINUE 0x625c83
bits 32
org 0x9105b8
%include "rules/national/blocks/panel_hook.inc"
        times 112-($-$$) db 0xCC
