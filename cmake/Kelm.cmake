# Shared helpers for the layer and test folders.

function(kelm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KELM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# kelm_layer(<name> [DEPS lib...]): static library kelm_<name> of every .cpp
# below the calling folder; headers are included as "layer/file.h".
function(kelm_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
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
endfunction()

# kelm_test(<name> [DEPS lib...]): one GoogleTest program test_<name> of every
# *_test.cpp below the calling folder, each test registered with CTest.
function(kelm_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;PROPERTIES" ${ARGN})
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
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${ARG_PROPERTIES})
endfunction()
