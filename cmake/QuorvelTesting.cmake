# Helpers shared by the tests of every subsystem.
include_guard(GLOBAL)
if(NOT BUILD_TESTING)
  return()
endif()

find_package(GTest REQUIRED)
include(GoogleTest)

# quorvel_add_gtest(<name> SOURCES <files>... LIBRARIES <targets>...)
function(quorvel_add_gtest name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} qv_internal GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# quorvel_add_symbol_test(<library target> <expected symbols file>): the
# library's exported symbols are exactly those listed, one a line.
function(quorvel_add_symbol_test target expected)
  add_test(NAME ${target}.exported_symbols
    COMMAND "${CMAKE_COMMAND}" -DLIBRARY=$<TARGET_FILE:${target}>
      "-DEXPECTED=${expected}" -P "${QUORVEL_SOURCE_DIR}/cmake/CheckExportedSymbols.cmake")
endfunction()
