# Shared helpers for the layer and test folders.

function(kelm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KELM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12 reports bounds it cannot prove inside the standard library's
    # strings (a string joined from constants); which ones depends on the
    # inlining, even on the length of the checkout's path. Warnings only.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=array-bounds -Wno-error=stringop-overflow
                                               -Wno-error=restrict)
    endif()
  endif()
endfunction()

# Precompiled headers: the standard headers every layer uses, and for the
# layers and tests that reach the main window its model, which most of their
# sources include (KELM_PCH=OFF turns them off, e.g. for a compiler cache).
option(KELM_PCH "Precompile the headers most sources share" ON)
set(KELM_PCH_STD <cstdint> <functional> <map> <memory> <string> <string_view> <vector>)
set(KELM_PCH_FORM ${PROJECT_SOURCE_DIR}/src/form/main_form.h)
# For the Qt window and its tests: the Qt headers most of their sources use.
set(KELM_PCH_QT <QApplication> <QCheckBox> <QComboBox> <QGroupBox> <QHBoxLayout> <QHeaderView>
                <QImage> <QLabel> <QLineEdit> <QMessageBox> <QPainter> <QPixmap> <QPushButton>
                <QScrollArea> <QSpinBox> <QTabWidget> <QTimer> <QToolButton> <QTreeWidget>
                <QVBoxLayout> <QWidget>)

function(kelm_pch target)
  if(KELM_PCH)
    target_precompile_headers(${target} PRIVATE ${KELM_PCH_STD} ${ARGN})
  endif()
endfunction()

# kelm_layer(<name> [UNITY] [DEPS lib...] [PCH header...]): static library
# kelm_<name> of every .cpp below the calling folder; headers are included as
# "layer/file.h". PCH: headers to precompile besides the standard ones.
# UNITY: compiled as kelm_unity() does, for a layer of many small sources.
function(kelm_layer name)
  cmake_parse_arguments(ARG "UNITY" "" "DEPS;PCH" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    add_library(kelm_${name} INTERFACE)
    target_include_directories(kelm_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kelm_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(kelm_${name} STATIC ${srcs})
  target_include_directories(kelm_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(kelm_${name} PUBLIC ${ARG_DEPS})
  kelm_warnings(kelm_${name})
  kelm_pch(kelm_${name} ${ARG_PCH})
  if(ARG_UNITY AND KELM_UNITY)
    kelm_unity(kelm_${name} ${CMAKE_CURRENT_SOURCE_DIR} ${srcs})
  endif()
endfunction()

# kelm_fuzz_coverage(<target>): the layers <target> links, directly or
# through other layers, get the fuzzer's coverage (the code a fuzz target
# can reach); the layers it does not reach are left without it.
function(kelm_fuzz_coverage target)
  set(pending ${target})
  set(done)
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(deps ${current} LINK_LIBRARIES)
    if(NOT deps)
      get_target_property(deps ${current} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(dep IN LISTS deps)
      if(TARGET ${dep} AND dep MATCHES "^kelm_" AND NOT dep IN_LIST done)
        list(APPEND done ${dep})
        list(APPEND pending ${dep})
        get_target_property(type ${dep} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
          target_compile_options(${dep} PRIVATE -fsanitize=fuzzer-no-link)
        endif()
      endif()
    endforeach()
  endwhile()
endfunction()

# Test programs, and layers of many small sources, compile their sources a
# few to a unit (a unity build): the headers, GoogleTest's templates and the
# inline code they share are then compiled once per unit instead of once per
# source.
option(KELM_UNITY "Compile test programs and the layers marked UNITY a few sources to a unit" ON)
set(KELM_UNITY_BATCH 8 CACHE STRING "Most sources compiled as one unit")

# kelm_unity(<target> <base> <source>... [ALONE <folder>...]): the sources
# are compiled a few to a unit, each unit of up to KELM_UNITY_BATCH sources
# of one folder, so the names a file keeps to itself (an anonymous
# namespace, a local alias) must differ from those of the files beside it.
# Sources in an ALONE folder (relative to <base>, "." for <base> itself) are
# compiled one by one: their files share such names.
function(kelm_unity target base)
  cmake_parse_arguments(ARG "" "" "ALONE" ${ARGN})
  set(count 0)
  set(previous "")
  foreach(src IN LISTS ARG_UNPARSED_ARGUMENTS)
    get_filename_component(dir ${src} DIRECTORY)
    file(RELATIVE_PATH rel ${base} ${dir})
    if(rel STREQUAL "")
      set(rel ".")
    endif()
    if(rel IN_LIST ARG_ALONE)
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    if(NOT dir STREQUAL previous OR count EQUAL KELM_UNITY_BATCH)
      if(NOT dir STREQUAL previous)
        set(unit 0)
      else()
        math(EXPR unit "${unit} + 1")
      endif()
      set(count 0)
      set(previous ${dir})
      string(MAKE_C_IDENTIFIER "${rel}_${unit}" group)
      string(REGEX REPLACE "^__" "top_" group ${group})
    endif()
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
    math(EXPR count "${count} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# kelm_test(<name> [DEPS lib...] [PCH header...] [ALONE folder...] [SHARDS n]): one
# GoogleTest program test_<name> of every *_test.cpp below the calling
# folder, compiled as kelm_unity() does (ALONE: see there); GoogleTest's
# header is precompiled. CTest runs it as a few tests, each one shard of its
# cases (GoogleTest's sharding): every case runs, in a few processes instead
# of one per case, and a failing case is named in that shard's output.
# One shard per KELM_TEST_SOURCES_PER_SHARD sources, or SHARDS of them.
set(KELM_TEST_SOURCES_PER_SHARD 4 CACHE STRING "Test sources per CTest shard of a test program")
function(kelm_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS;PROPERTIES;PCH;ALONE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Absolute, whatever path the compiler is given the sources by (a cache
  # launcher may make those relative).
  target_compile_definitions(test_${name} PRIVATE KELM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  kelm_warnings(test_${name})
  kelm_pch(test_${name} <gtest/gtest.h> ${ARG_PCH})
  if(KELM_UNITY)
    kelm_unity(test_${name} ${CMAKE_CURRENT_SOURCE_DIR} ${srcs} ALONE ${ARG_ALONE})
  endif()
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  list(LENGTH srcs count)
  math(EXPR shards "(${count} + ${KELM_TEST_SOURCES_PER_SHARD} - 1) / ${KELM_TEST_SOURCES_PER_SHARD}")
  if(ARG_SHARDS)
    set(shards ${ARG_SHARDS})
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test test_${name}.${number}/${shards})
    add_test(NAME ${test} COMMAND test_${name} --gtest_color=no)
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      ${ARG_PROPERTIES})
  endforeach()
endfunction()
