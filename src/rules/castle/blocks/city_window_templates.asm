; The eighteen control templates of the city window's property rows (24
; bytes each, as the game's window templates): the frame 0x1682, the
; caption 0x1683, eight markers at +0x30 + 24k and eight names at
; +0xf0 + 24k; then the two name colours, A0 A0 A0 A0 for a property the
; city lacks and FF FF FF FF for one it has. city_window_properties sets a
; marker's picture byte (+0x0a) before adding it.
; Assumes: the game's template layout (kind, left, top, width, height,
; picture, style, then zeros) and the rows' places below the window's
; own fields.
;@ owner WriteCastleRules
;@ data templates 432
;@ data colours 8
;@ assumes the game's 24-byte control template layout and the window places of the property rows
bits 32
org 0x913b68

; kind, left, top, width, height, picture, style
%macro template 7
        dw %1, %2, %3, %4, %5
        db %6, %7
        times 12 db 0
%endmacro

%define TOP 252

templates:
        template 3, 388, TOP, 236, 88, 0, 0          ; 0x1682: the frame of the rows
        template 1, 396, TOP + 4, 48, 16, 0, 1       ; 0x1683: the caption 特性
%assign k 0
%rep 8                                              ; markers 0x1688 + k
        template 2, 396 + (k % 4) * 56, TOP + 24 + (k / 4) * 28, 12, 12, 155, 0
%assign k k + 1
%endrep
%assign k 0
%rep 8                                              ; names 0x1694 + k
        template 1, 410 + (k % 4) * 56, TOP + 22 + (k / 4) * 28, 40, 16, 0, 0
%assign k k + 1
%endrep
colours:
        db 0xA0, 0xA0, 0xA0, 0xA0
        db 0xFF, 0xFF, 0xFF, 0xFF
        times 448-($-$$) db 0xCC
