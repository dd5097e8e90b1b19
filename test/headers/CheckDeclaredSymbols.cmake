# cmake -DLIBRARY=<shared library> -DHEADERS=<file> -P CheckDeclaredSymbols.cmake
# Fails unless every symbol in the library's dynamic symbol table is
# declared by name in the headers listed (one a line) in HEADERS, comments
# aside:
#   a C name              the name itself
#   a C++ function        its unqualified name
#   a template's explicit specialisation for a type
#                         the template's name and the type's, in one
#                         declaration (a record type instantiated with
#                         std::allocator<void>, X_<std::allocator<void> >,
#                         may be named by its alias X)
cmake_policy(VERSION 3.16)
find_program(NM nm REQUIRED)
find_program(CXXFILT c++filt REQUIRED)

# Declarations: the headers' text without comments, cut at each ';', '{' and '}'.
set(text "")
file(STRINGS "${HEADERS}" headers)
foreach(header IN LISTS headers)
  file(READ "${header}" content)
  string(APPEND text "${content}\n")
endforeach()
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
string(REGEX REPLACE "//[^\n]*" "" text "${text}")
string(REPLACE "[" "<bracket>" text "${text}")
string(REGEX REPLACE "[{}]" ";" text "${text}")
string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
set(declarations "${text}")

# Whether a declaration names every one of the words given.
function(declared result)
  foreach(declaration IN LISTS declarations)
    set(all TRUE)
    foreach(word IN LISTS ARGN)
      if(NOT declaration MATCHES "(^|[^A-Za-z0-9_])${word}([^A-Za-z0-9_]|$)")
        set(all FALSE)
        break()
      endif()
    endforeach()
    if(all)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

execute_process(COMMAND "${NM}" -D --defined-only --format=posix --no-sort "${LIBRARY}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "(^|\n)[^ \n]+" symbols "${listing}")
list(TRANSFORM symbols STRIP)
list(LENGTH symbols count)
if(count EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} exports nothing")
endif()

set(missing "")
foreach(symbol IN LISTS symbols)
  if(symbol MATCHES "^_Z")
    execute_process(COMMAND "${CXXFILT}" "${symbol}" OUTPUT_VARIABLE readable
      OUTPUT_STRIP_TRAILING_WHITESPACE)
  else()
    set(readable "${symbol}")
  endif()
  # The name before the parameter list, if any.
  string(REGEX REPLACE "\\(.*$" "" name "${readable}")
  if(name MATCHES "^([^<]*::)?([A-Za-z_][A-Za-z0-9_]*)<(.*)>$")
    # template<> R ns::template<Type>(...)
    set(template "${CMAKE_MATCH_2}")
    string(STRIP "${CMAKE_MATCH_3}" argument)
    string(REGEX REPLACE "<.*$" "" type "${argument}")
    string(REGEX REPLACE "^.*::" "" type "${type}")
    declared(found "${template}" "${type}")
    if(NOT found AND argument MATCHES "_<std::allocator<void> >$")
      string(REGEX REPLACE "_$" "" alias "${type}")
      declared(found "${template}" "${alias}")
    endif()
  else()
    string(REGEX REPLACE "^.*::" "" unqualified "${name}")
    declared(found "${unqualified}")
  endif()
  if(NOT found)
    list(APPEND missing "${readable}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "${LIBRARY} exports symbols that its public headers do not declare:\n"
    "  ${missing}")
endif()
message(STATUS "${LIBRARY}: all ${count} exported symbols are declared in its public headers")
