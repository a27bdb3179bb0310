; Stone sentinel maze, in place: gathers the map positions around the maze
; (the radius the game pushed, whose byte at 0x5a0859 the writer sets) into
; the game's work list at 0x8e8400 with CollectCellsRoutine and hands the
; game's loop the list in esi and the count in edx; the loop at 0x5a0a2f
; counts edx down (the writer's byte 4A there, dec edx).
; Assumes: the game has pushed the maze's position and then the radius
; (the push whose operand is at 0x5a0859) for the collection, and its loop
; over the positions starts at 0x5a0884 and ends at 0x5a0a35.
;@ owner WriteShelterRules
;@ extern 0x8e8a58 0x5a0884 0x5a0a35
;@ assumes the maze's position and the radius pushed before 0x5a085e; the position loop runs from 0x5a0884 with esi the list and edx the count, and ends at 0x5a0a35
bits 32
org 0x5a085e
%define WORK_LIST 0x8e8400
        push strict dword WORK_LIST
        call 0x8e8a58                   ; CollectCellsRoutine: removes its three arguments
        mov edx, eax
        mov esi, WORK_LIST
        test edx, edx
        jle 0x5a0a35
        jmp 0x5a0884
        times 38-($-$$) db 0xCC
