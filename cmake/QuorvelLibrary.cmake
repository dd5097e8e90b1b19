# quorvel_library(<target> [INTERFACE] [SOURCES <files>...] [HEADERS <files>...])
# One of quorvel's libraries: lib<target>.so (or a header-only target),
# known as quorvel::<target>, with the subsystem folder as its include root
# (headers as quorvel/action/...), installed in ROS 2 layout: the library in
# lib/, HEADERS (paths below the subsystem folder) under include/quorvel/.
# The interface names, shared by every subsystem, come from the C message
# library's folder.
include_guard(GLOBAL)

function(quorvel_library target)
  cmake_parse_arguments(arg "INTERFACE" "" "SOURCES;HEADERS" ${ARGN})
  if(arg_INTERFACE)
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  else()
    add_library(${target} SHARED ${arg_SOURCES})
    set(scope PUBLIC)
  endif()
  add_library(quorvel::${target} ALIAS ${target})
  target_include_directories(${target} ${scope}
    "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>"
    "$<BUILD_INTERFACE:${QUORVEL_SOURCE_DIR}/rosidl_generator_c>"
    "$<INSTALL_INTERFACE:include/quorvel>")
  install(TARGETS ${target} EXPORT quorvelTargets
    LIBRARY DESTINATION lib ARCHIVE DESTINATION lib RUNTIME DESTINATION bin)
  foreach(header IN LISTS arg_HEADERS)
    get_filename_component(folder "${header}" DIRECTORY)
    install(FILES "${header}" DESTINATION "include/quorvel/${folder}")
  endforeach()
endfunction()
