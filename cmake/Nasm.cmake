# NASM code blocks: every block is one .asm file, assembled to a flat binary
# and turned into C++ data by block_gen (conventions: src/patch/README.md).
include_guard(GLOBAL)

find_program(KELM_NASM nasm REQUIRED)

add_executable(kelm_block_gen ${PROJECT_SOURCE_DIR}/src/patch/gen/block_gen.cc)
target_compile_features(kelm_block_gen PRIVATE cxx_std_20)
kelm_warnings(kelm_block_gen)

# kelm_blocks(<target> NAME <set> NAMESPACE <ns> HEADER <inc/path.h> ROOT <dir> SOURCES <asm>...)
# Adds the generated data of the blocks to <target>; HEADER (under the build's
# generated/ folder) declares one `const kelm::patch::Block` per block in <ns>
# and `<ns>::All()`.
function(kelm_blocks target)
  cmake_parse_arguments(ARG "" "NAME;NAMESPACE;HEADER;ROOT" "SOURCES" ${ARGN})
  set(bin_dir ${CMAKE_CURRENT_BINARY_DIR}/blocks_${ARG_NAME})
  file(MAKE_DIRECTORY ${bin_dir})
  set(assembled)
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(stem ${src} NAME_WE)
    set(bin ${bin_dir}/${stem}.bin)
    set(map ${bin_dir}/${stem}.map)
    add_custom_command(
      OUTPUT ${bin} ${map}
      COMMAND ${KELM_NASM} -f bin -w+error -I ${ARG_ROOT}/ -MD ${bin_dir}/${stem}.d -MT ${bin}
              --before "[map all ${map}]" -o ${bin} ${src}
      DEPENDS ${src}
      DEPFILE ${bin_dir}/${stem}.d
      COMMENT "Assembling ${stem}.asm"
      VERBATIM)
    list(APPEND assembled ${bin} ${map})
  endforeach()
  set(header ${PROJECT_BINARY_DIR}/generated/${ARG_HEADER})
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/generated_blocks_${ARG_NAME}.cpp)
  add_custom_command(
    OUTPUT ${header} ${cpp}
    COMMAND kelm_block_gen --namespace ${ARG_NAMESPACE} --header ${header} --include ${ARG_HEADER}
            --cpp ${cpp} --bin-dir ${bin_dir} --root ${ARG_ROOT} ${ARG_SOURCES}
    DEPENDS kelm_block_gen ${assembled} ${ARG_SOURCES}
    COMMENT "Generating the ${ARG_NAME} block registry"
    VERBATIM)
  target_sources(${target} PRIVATE ${cpp} ${header})
  target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/generated)
endfunction()
