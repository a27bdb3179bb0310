; PopulationChain (0x910fc8): the game's call of 0x590490 that the hook at
; 0x590cb2 replaced, then GrowthPass and TechniquePointPass with the
; registers kept around them, then on through MigrationSlot, whose jump
; goes back to the game at 0x590cb7.
; Reached from the jump at 0x590cb2 (GrowthHook).
;@ owner WritePopulationRules
;@ extern 0x590490 0x911630
%include "rules/national/blocks/national.inc"
bits 32
org 0x910fc8
        call 0x590490                   ; the call the jump replaced
        pushad
        call GROWTH_PASS
        call TECHNIQUE_PASS
        popad
        jmp MIGRATION_SLOT
        times 24-($-$$) db 0xCC
