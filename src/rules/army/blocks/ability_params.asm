; RuleParamBlock slots of the ability computation, 21 floats: the bonus per
; aptitude level, eight status attack factors and eight status defence
; factors (the status writer's), the build ratio and constant, and the unit
; factors of fighting units and of transports.
;@ owner WriteArmyRules
;@ data params 84
;@ value aptitude_bonus 0x00 4
;@ site status_attack 64
;@ value build_ratio 0x44 4
;@ value build_constant 0x48 4
;@ value transport_factor 0x50 4
bits 32
org 0x8e82a8
params:
aptitude_bonus:   dd 0.1
status_attack:    dd 1.0, 0.8, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0
status_defence:   dd 1.0, 0.8, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0
build_ratio:      dd 0x3f2aaab0                 ; 0.666667
build_constant:   dd 50.0
fighting_factor:  dd 1.0
transport_factor: dd 0.4
        times 84-($-$$) db 0xCC
