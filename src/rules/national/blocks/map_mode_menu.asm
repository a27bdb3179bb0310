; The map mode menu's element list with the population mode's element
; 0x1dbe; the menu's list pointers name it and its byte size becomes 0x38
; (14 entries) while the population system is on.
;@ owner WritePopulationRules
;@ data elements 56
bits 32
org 0x910690
elements: dd 0x1dc1, 0x1dbd, 0x1dc2, 0x1dc3, 0x1dc5, 0x1dbe, 0x1dc4
          dd 0x1dc7, 0x1dc6, 0x1dc9, 0x1dc8, 0x1dca, 0x1dcb, 0x1dcc
        times 64-($-$$) db 0xCC
