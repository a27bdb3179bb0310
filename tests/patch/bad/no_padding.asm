;@ owner T
bits 32
org 0x900000
        ret
