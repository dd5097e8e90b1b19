# Helpers shared by the tests of every subsystem.
#
# Every test's ctest name starts with its subsystem, so that a subset runs
# by name (ctest -R '^fastrtps_c\.'): the folder a test is registered in
# names it (c_messages/test -> c_messages., test/oracle -> oracle.,
# examples/test -> examples., standins/... -> standins.), unless the folder
# sets QUORVEL_TEST_SUBSYSTEM itself.
include_guard(GLOBAL)

# quorvel_use_allocation_hook(<executable>): links the tests' allocation
# hook into the executable, which exports its symbols so that the libraries
# (and rosidl_runtime_c) bind rcutils_get_default_allocator to the hook's.
# Also without BUILD_TESTING: the benchmarks use it.
function(quorvel_use_allocation_hook target)
  target_link_libraries(${target} PRIVATE qv_test_allocation_hook)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()

if(NOT BUILD_TESTING)
  return()
endif()

find_package(GTest REQUIRED)
include(GoogleTest)

# quorvel_test_subsystem(<variable>): the subsystem of the calling folder.
function(quorvel_test_subsystem variable)
  if(DEFINED QUORVEL_TEST_SUBSYSTEM)
    set(${variable} "${QUORVEL_TEST_SUBSYSTEM}" PARENT_SCOPE)
    return()
  endif()
  file(RELATIVE_PATH folder "${QUORVEL_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REPLACE "/" ";" parts "${folder}")
  list(GET parts 0 subsystem)
  list(LENGTH parts depth)
  if(subsystem STREQUAL "test" AND depth GREATER 1)
    list(GET parts 1 subsystem)
  endif()
  set(${variable} "${subsystem}" PARENT_SCOPE)
endfunction()

# quorvel_add_gtest(<name> SOURCES <files>... LIBRARIES <targets>...
#                   [ALLOCATION_HOOK])
# A Google Test executable whose tests ctest lists as <subsystem>.<test>.
# ALLOCATION_HOOK: the binary takes the place of rcutils' default allocator
# and of the global operator new/delete with the tests' counting hook
# (qv_test/allocation_hook.hpp).
function(quorvel_add_gtest name)
  cmake_parse_arguments(arg "ALLOCATION_HOOK" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} qv_internal GTest::gtest GTest::gtest_main)
  if(arg_ALLOCATION_HOOK)
    quorvel_use_allocation_hook(${name})
  endif()
  quorvel_test_subsystem(subsystem)
  gtest_discover_tests(${name} TEST_PREFIX "${subsystem}." DISCOVERY_TIMEOUT 60)
endfunction()

# quorvel_add_symbol_test(<library target> <expected symbols file>): the
# library's exported symbols are exactly those listed, one a line.
function(quorvel_add_symbol_test target expected)
  quorvel_test_subsystem(subsystem)
  add_test(NAME ${subsystem}.${target}.exported_symbols
    COMMAND "${CMAKE_COMMAND}" -DLIBRARY=$<TARGET_FILE:${target}>
      "-DEXPECTED=${expected}" -P "${QUORVEL_SOURCE_DIR}/cmake/CheckExportedSymbols.cmake")
endfunction()
