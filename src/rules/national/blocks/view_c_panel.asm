; Panel hook of view C: after the game's own call of 0x622580, the value
; elements 0x196a and 0x1975 show fields 8 and 9 (the two populations) of
; the shown group record through the view's text routine 0x4c2ff0, and the
; title elements 0x1968 and 0x1973 show labels A and B. Reached from the
; jump at 0x6201a6; goes on at 0x6201ab.
; Entry: the arguments of the replaced call on the stack. Keeps every
; register as the replaced call left it.
; Assumes: at 0x6201a6 ecx and esi hold the panel window and edi the shown
; group record; 0x622580 is the window's member setting an element (first
; argument) to a text (second argument), removing both; the text routine
; takes (record, field) and removes them, giving a zero-ended text.
;@ owner WritePopulationRules
;@ extern 0x622580 0x4c2ff0 0x6201ab
;@ assumes esi the panel window and edi the shown record at 0x6201a6; 0x622580 window member (element, text); 0x4c2ff0 (record, field) gives the field's text
%include "rules/national/blocks/national.inc"
%define TEXT_ROUTINE 0x4c2ff0
%define CITY_FIELD 8
%define RURAL_FIELD 9
%define CITY_VALUE 0x196a
%define RURAL_VALUE 0x1975
%define CITY_TITLE 0x1968
%define RURAL_TITLE 0x1973
%define CONTINUE 0x6201ab
bits 32
org 0x910490
%include "rules/national/blocks/panel_hook.inc"
        times 112-($-$$) db 0xCC
