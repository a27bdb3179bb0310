; Panel hook of view A: after the game's own call of 0x622580, the value
; elements 0x19a9 and 0x19b4 show fields 60 and 61 (the two populations) of
; the shown city record through the view's text routine 0x4c19f0, and the
; title elements 0x19a7 and 0x19b2 show labels A and B. Reached from the
; jump at 0x61edf9; goes on at 0x61edfe.
; Entry: the arguments of the replaced call on the stack. Keeps every
; register as the replaced call left it.
; Assumes: at 0x61edf9 ecx and esi hold the panel window and edi the shown
; city record; 0x622580 is the window's member setting an element (first
; argument) to a text (second argument), removing both; the text routine
; takes (record, field) and removes them, giving a zero-ended text.
;@ owner WritePopulationRules
;@ extern 0x622580 0x4c19f0 0x61edfe
;@ assumes esi the panel window and edi the shown record at 0x61edf9; 0x622580 window member (element, text); 0x4c19f0 (record, field) gives the field's text
%include "rules/national/blocks/national.inc"
%define TEXT_ROUTINE 0x4c19f0
%define CITY_FIELD 60
%define RURAL_FIELD 61
%define CITY_VALUE 0x19a9
%define RURAL_VALUE 0x19b4
%define CITY_TITLE 0x19a7
%define RURAL_TITLE 0x19b2
%define CONTINUE 0x61edfe
bits 32
org 0x9102b0
%include "rules/national/blocks/panel_hook.inc"
        times 112-($-$$) db 0xCC
