# Runs the block pipeline on one source and prints what it said; the calling
# test matches the output.
get_filename_component(stem ${SRC} NAME_WE)
get_filename_component(root ${SRC} DIRECTORY)
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${NASM} -f bin -w+error --before "[map all ${OUT}/${stem}.map]"
                        -o ${OUT}/${stem}.bin ${SRC}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  execute_process(COMMAND ${GEN} --namespace bad --header ${OUT}/${stem}.h --include ${stem}.h
                          --cpp ${OUT}/${stem}.cpp --bin-dir ${OUT} --root ${root} ${SRC}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
message("${out}${err}")
if(rc EQUAL 0)
  message("accepted")
endif()
