# Helpers for the stand-in packages: small replacements, with ROS 2 Humble's
# file names, target names and symbols, for ROS 2 packages that Debian lacks.
include_guard(GLOBAL)

# quorvel_standin_library(<package> <binding> <sources>...): the library
# lib<package>__<binding>.so, known as <package>::<package>__<binding>.
function(quorvel_standin_library package binding)
  set(target ${package}__${binding})
  add_library(${target} SHARED ${ARGN})
  add_library(${package}::${target} ALIAS ${target})
  target_include_directories(${target} PUBLIC
    "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>"
    "$<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/include>"
    "$<INSTALL_INTERFACE:include/${package}>")
  install(TARGETS ${target} EXPORT ${package}Targets
    LIBRARY DESTINATION lib ARCHIVE DESTINATION lib RUNTIME DESTINATION bin)
endfunction()

# quorvel_standin_c_message_headers(<package> <Type> <file>): the message's
# top header and its function declarations, made from the shared templates
# (the record itself is written by hand in msg/detail/<file>__struct.h).
function(quorvel_standin_c_message_headers PACKAGE TYPE FILE)
  set(RECORD ${PACKAGE}__msg__${TYPE})
  string(TOUPPER "${PACKAGE}__MSG__${FILE}" GUARD)
  set(templates "${QUORVEL_SOURCE_DIR}/standins/templates")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/include/${PACKAGE}/msg")
  configure_file("${templates}/message.h.in" "${out}/${FILE}.h" @ONLY)
  configure_file("${templates}/message__functions.h.in" "${out}/detail/${FILE}__functions.h" @ONLY)
endfunction()

# quorvel_standin_package(<package> [DEPENDS <packages>...]): installs the
# headers and a CMake package config, as the real package has.
function(quorvel_standin_package package)
  cmake_parse_arguments(arg "" "" "DEPENDS" ${ARGN})
  set(find_dependencies "")
  foreach(dependency IN LISTS arg_DEPENDS)
    string(APPEND find_dependencies
      "find_dependency(${dependency} PATHS \"\${CMAKE_CURRENT_LIST_DIR}/../../..\")\n")
  endforeach()
  set(config "${CMAKE_CURRENT_BINARY_DIR}/${package}Config.cmake")
  configure_file("${QUORVEL_SOURCE_DIR}/cmake/StandinConfig.cmake.in" "${config}" @ONLY)
  install(DIRECTORY include/ "${CMAKE_CURRENT_BINARY_DIR}/include/"
    DESTINATION include/${package})
  install(FILES "${config}" "${QUORVEL_SOURCE_DIR}/cmake/QuorvelRosDependencies.cmake"
    DESTINATION share/${package}/cmake)
  install(EXPORT ${package}Targets NAMESPACE ${package}:: DESTINATION share/${package}/cmake)
endfunction()
