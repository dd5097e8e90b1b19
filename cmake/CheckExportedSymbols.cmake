# cmake -DLIBRARY=<shared library> -DEXPECTED=<file> -P CheckExportedSymbols.cmake
# Fails unless the library's dynamic symbol table defines exactly the
# symbols listed in EXPECTED (one a line; '#' starts a comment).
find_program(NM nm REQUIRED)
execute_process(COMMAND "${NM}" -D --defined-only --format=posix "${LIBRARY}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(actual "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+) ")
    list(APPEND actual "${CMAKE_MATCH_1}")
  endif()
endforeach()

file(STRINGS "${EXPECTED}" wanted REGEX "^[^#]")
list(SORT actual)
list(SORT wanted)
list(REMOVE_DUPLICATES wanted)
set(missing ${wanted})
list(REMOVE_ITEM missing ${actual})
set(extra ${actual})
list(REMOVE_ITEM extra ${wanted})
if(missing OR extra)
  string(REPLACE ";" "\n  " missing "${missing}")
  string(REPLACE ";" "\n  " extra "${extra}")
  message(FATAL_ERROR "${LIBRARY}: exported symbols differ from ${EXPECTED}\n"
    "missing:\n  ${missing}\nunexpected:\n  ${extra}")
endif()
list(LENGTH actual count)
message(STATUS "${LIBRARY}: exactly the ${count} expected symbols")
