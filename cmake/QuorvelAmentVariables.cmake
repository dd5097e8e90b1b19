# The variables an ament package config sets, derived from imported targets,
# so that `ament_target_dependencies(<target> quorvel)` and projects that use
# the classic <package>_INCLUDE_DIRS / <package>_LIBRARIES variables work
# without ament_cmake. Loaded by the installed quorvelConfig.cmake.
include_guard(GLOBAL)

# quorvel_exported_targets(<export file> <result-var>): the targets that an
# install(EXPORT) file defines, read from its single check loop the way
# ament_cmake's export_targets hook does, so the list is the export itself.
function(quorvel_exported_targets export_file result)
  file(STRINGS "${export_file}" loops REGEX "^foreach\\((_cmake)?_expected_target IN ITEMS ")
  list(LENGTH loops count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${export_file}: expected one list of exported targets, found ${count}")
  endif()
  string(REGEX REPLACE "^foreach\\((_cmake)?_expected_target IN ITEMS (.*)\\)$" "\\2" items "${loops}")
  separate_arguments(items UNIX_COMMAND "${items}")
  set(${result} ${items} PARENT_SCOPE)
endfunction()

# quorvel_target_library_file(<target> <result-var>): the file an imported
# library target stands for, in the configuration it was installed with; ""
# for header-only targets.
function(quorvel_target_library_file target result)
  set(file "")
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(file ${target} IMPORTED_LOCATION)
    if(NOT file)
      get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
      foreach(configuration IN LISTS configurations)
        get_target_property(file ${target} IMPORTED_LOCATION_${configuration})
        if(file)
          break()
        endif()
      endforeach()
    endif()
    if(NOT file)
      set(file "")
    endif()
  endif()
  set(${result} "${file}" PARENT_SCOPE)
endfunction()

# quorvel_link_closure(<result-includes> <result-libraries> <targets>...):
# include folders and library files of the targets and of everything they
# link, own entries first, without repeats. Link items that are not targets
# count when they are library files; link flags and other generator
# expressions than $<LINK_ONLY:...> are left out (nothing quorvel links uses
# them).
function(quorvel_link_closure include_result library_result)
  set(includes "")
  set(libraries "")
  set(seen "")
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item IN_LIST seen OR item MATCHES "^\\$<|^-")
      continue()
    endif()
    list(APPEND seen "${item}")
    if(NOT TARGET "${item}")
      if(IS_ABSOLUTE "${item}" AND EXISTS "${item}")
        list(APPEND libraries "${item}")
      endif()
      continue()
    endif()
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
      list(APPEND pending "${aliased}")
      continue()
    endif()
    get_target_property(folders "${item}" INTERFACE_INCLUDE_DIRECTORIES)
    if(folders)
      list(APPEND includes ${folders})
    endif()
    quorvel_target_library_file("${item}" file)
    if(file)
      list(APPEND libraries "${file}")
    endif()
    get_target_property(links "${item}" INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES includes)
  list(REMOVE_DUPLICATES libraries)
  set(${include_result} "${includes}" PARENT_SCOPE)
  set(${library_result} "${libraries}" PARENT_SCOPE)
endfunction()

# quorvel_set_ament_variables(<package> <export file> DEPENDENCIES <packages>...):
# sets, in the caller's scope, <package>_TARGETS, _INCLUDE_DIRS, _LIBRARIES,
# _DEFINITIONS, _DEPENDENCIES and one _LIBRARIES__<type support> per library
# target named <package>::<package>__<type support>.
macro(quorvel_set_ament_variables _qv_package _qv_export_file)
  cmake_parse_arguments(_qv "" "" "DEPENDENCIES" ${ARGN})
  quorvel_exported_targets("${_qv_export_file}" ${_qv_package}_TARGETS)
  quorvel_link_closure(${_qv_package}_INCLUDE_DIRS ${_qv_package}_LIBRARIES ${${_qv_package}_TARGETS})
  set(${_qv_package}_DEFINITIONS "")
  set(${_qv_package}_DEPENDENCIES ${_qv_DEPENDENCIES})
  foreach(_qv_target IN LISTS ${_qv_package}_TARGETS)
    quorvel_target_library_file(${_qv_target} _qv_file)
    if(_qv_file AND _qv_target MATCHES "^${_qv_package}::${_qv_package}__(.+)$")
      set(${_qv_package}_LIBRARIES__${CMAKE_MATCH_1} "${_qv_file}")
    endif()
  endforeach()
  unset(_qv_target)
  unset(_qv_file)
  unset(_qv_DEPENDENCIES)
  unset(_qv_UNPARSED_ARGUMENTS)
  unset(_qv_KEYWORDS_MISSING_VALUES)
endmacro()
