# Helpers for the stand-in packages: small replacements, with ROS 2 Humble's
# file names, target names and symbols, for ROS 2 packages that Debian lacks.
#
# A stand-in package lives in standins/<package>/. A package of messages
# (unique_identifier_msgs, ...) has one sub-folder per binding
# (rosidl_generator_c/, rosidl_typesupport_fastrtps_c/, ...), each with its
# own CMakeLists.txt and include/ tree; a support package
# (rosidl_typesupport_fastrtps_c, ...) keeps everything in its own folder.
include_guard(GLOBAL)
include(QuorvelLibrary)
include(QuorvelWorkspacePackage)

set(QUORVEL_BINDINGS
  rosidl_generator_c rosidl_generator_cpp
  rosidl_typesupport_fastrtps_c rosidl_typesupport_fastrtps_cpp
  rosidl_typesupport_introspection_c rosidl_typesupport_introspection_cpp
  rosidl_typesupport_c rosidl_typesupport_cpp)

# quorvel_standin_library(<package> <binding> [INTERFACE] [SOURCES <files>...]
#                         [DEPENDS <packages>...])
# The library lib<package>__<binding>.so (lib<package>.so when <binding> is
# ""), known as <package>::<package>__<binding> (<package>::<package>), with
# the include/ folder beside its CMakeLists.txt (and the binary folder's
# include/, for configured headers) as its public headers. INTERFACE makes a
# header-only target. DEPENDS names packages whose CMake configs the
# installed stand-in must load.
function(quorvel_standin_library package binding)
  cmake_parse_arguments(arg "INTERFACE" "" "SOURCES;DEPENDS" ${ARGN})
  if(binding STREQUAL "")
    set(target ${package})
  else()
    set(target ${package}__${binding})
  endif()
  set(kind SOURCES ${arg_SOURCES})
  if(arg_INTERFACE)
    set(kind INTERFACE)
  endif()
  quorvel_installed_library(${target} ${package} ${kind}
    INCLUDE "${CMAKE_CURRENT_SOURCE_DIR}/include" "${CMAKE_CURRENT_BINARY_DIR}/include")
  foreach(folder "${CMAKE_CURRENT_SOURCE_DIR}/include/" "${CMAKE_CURRENT_BINARY_DIR}/include/")
    install(DIRECTORY "${folder}" DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${package} OPTIONAL)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUORVEL_STANDIN_DEPENDS_${package} ${arg_DEPENDS})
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

# quorvel_standin_package(<package>): installs a CMake package config, as
# the real package has, that loads the packages its libraries depend on, and
# the package's ament index marker. QUORVEL_STANDIN_PACKAGES lists them all.
function(quorvel_standin_package package)
  quorvel_ament_index_package(${package})
  set_property(GLOBAL APPEND PROPERTY QUORVEL_STANDIN_PACKAGES ${package})
  get_property(dependencies GLOBAL PROPERTY QUORVEL_STANDIN_DEPENDS_${package})
  if(dependencies)
    list(REMOVE_DUPLICATES dependencies)
  endif()
  set(find_dependencies "")
  foreach(dependency IN LISTS dependencies)
    string(APPEND find_dependencies
      "find_dependency(${dependency} PATHS \"\${CMAKE_CURRENT_LIST_DIR}/../../..\")\n")
  endforeach()
  set(config "${CMAKE_CURRENT_BINARY_DIR}/${package}Config.cmake")
  configure_file("${QUORVEL_SOURCE_DIR}/cmake/StandinConfig.cmake.in" "${config}" @ONLY)
  install(FILES "${config}" "${QUORVEL_SOURCE_DIR}/cmake/QuorvelRosDependencies.cmake"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/${package}/cmake)
  install(EXPORT ${package}Targets NAMESPACE ${package}:: DESTINATION ${CMAKE_INSTALL_DATADIR}/${package}/cmake)
endfunction()

# quorvel_standin_bindings(<package> <binding>...): a message package: adds
# the folders of the bindings it provides, then the package config.
macro(quorvel_standin_bindings package)
  foreach(_binding ${ARGN})
    if(NOT _binding IN_LIST QUORVEL_BINDINGS)
      message(FATAL_ERROR "stand-in ${package}: unknown binding ${_binding}")
    endif()
    add_subdirectory(${_binding})
  endforeach()
  quorvel_standin_package(${package})
endmacro()
