# cmake -DHEADERS_MACROS=<file> -DDEPENDENCIES_MACROS=<file> -DHEADERS=<file>
#       -DALLOWED=<macro>,... -P CheckHeaderMacros.cmake
# HEADERS_MACROS and DEPENDENCIES_MACROS are the -dM -E lists of a
# translation unit that includes every public header of quorvel and of one
# that includes only what those headers include from other packages: the
# definitions found only in the first are quorvel's. Fails unless each of
# them is an include guard of one of the headers listed (one a line) in
# HEADERS or one of the ALLOWED visibility macros.

cmake_policy(VERSION 3.16)
# The lines of a file as a list, with the characters that mean something
# in CMake's lists (';', '[', ']' and '\\') kept out of their way.
set(list_characters ";" "[" "]" "\\")
set(stand_ins "<semicolon>" "<open>" "<close>" "<backslash>")
function(read_lines file result)
  file(READ "${file}" text)
  foreach(index RANGE 3)
    list(GET list_characters ${index} character)
    list(GET stand_ins ${index} stand_in)
    string(REPLACE "${character}" "${stand_in}" text "${text}")
  endforeach()
  string(REPLACE "\n" ";" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

read_lines("${HEADERS_MACROS}" with_quorvel)
read_lines("${DEPENDENCIES_MACROS}" without_quorvel)
list(REMOVE_ITEM with_quorvel ${without_quorvel})

# Include guards: "#ifndef X" as the first directive of a header, "#define X" next.
set(guards "")
file(STRINGS "${HEADERS}" headers)
foreach(header IN LISTS headers)
  file(STRINGS "${header}" directives REGEX "^#")
  list(GET directives 0 first)
  list(GET directives 1 second)
  if(first MATCHES "^#ifndef ([A-Za-z0-9_]+)$")
    set(guard "${CMAKE_MATCH_1}")
    if(second STREQUAL "#define ${guard}")
      list(APPEND guards "${guard}")
    endif()
  endif()
endforeach()
string(REPLACE "," ";" allowed "${ALLOWED}")

set(unexpected "")
set(count 0)
foreach(line IN LISTS with_quorvel)
  if(NOT line MATCHES "^#define ([A-Za-z_][A-Za-z0-9_]*)")
    continue()
  endif()
  math(EXPR count "${count} + 1")
  set(name "${CMAKE_MATCH_1}")
  if(NOT name IN_LIST guards AND NOT name IN_LIST allowed)
    foreach(index RANGE 3)
      list(GET list_characters ${index} character)
      list(GET stand_ins ${index} stand_in)
      string(REPLACE "${stand_in}" "${character}" line "${line}")
    endforeach()
    list(APPEND unexpected "${line}")
  endif()
endforeach()
if(unexpected)
  list(JOIN unexpected "\n  " unexpected)
  message(FATAL_ERROR "quorvel's public headers define macros that are neither include "
    "guards nor visibility macros:\n  ${unexpected}")
endif()
if(count EQUAL 0)
  message(FATAL_ERROR "no macro of quorvel's headers found: is ${HEADERS_MACROS} a -dM list?")
endif()
message(STATUS "quorvel's headers define ${count} macros, all include guards or visibility macros")
