# quorvel_library(<target> [INTERFACE] [SOURCES <files>...])
# One of quorvel's libraries: lib<target>.so (or a header-only target),
# known as quorvel::<target>, with the include/ folder beside its
# CMakeLists.txt as its public headers (quorvel/action/...), installed in
# ROS 2 layout: the library in lib/, the headers under include/quorvel/.
# A library reaches other libraries' headers only through the targets it
# links; its own sources also see the private headers (qv/...) of internal/.
include_guard(GLOBAL)

# quorvel_installed_library(<target> <package> <INTERFACE or SOURCES> <sources>...
#                           INCLUDE <build include folders>...)
# A shared (or header-only) library known as <package>::<target>, installed
# into lib/ and exported with <package>Targets; its installed include root
# is include/<package>. Shared by quorvel's libraries and the stand-ins'.
function(quorvel_installed_library target package)
  cmake_parse_arguments(arg "INTERFACE" "" "SOURCES;INCLUDE" ${ARGN})
  if(arg_INTERFACE)
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  else()
    add_library(${target} SHARED ${arg_SOURCES})
    set(scope PUBLIC)
  endif()
  add_library(${package}::${target} ALIAS ${target})
  foreach(folder IN LISTS arg_INCLUDE)
    target_include_directories(${target} ${scope} "$<BUILD_INTERFACE:${folder}>")
  endforeach()
  target_include_directories(${target} ${scope} "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${package}>")
  install(TARGETS ${target} EXPORT ${package}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

function(quorvel_library target)
  cmake_parse_arguments(arg "INTERFACE" "" "SOURCES" ${ARGN})
  set(kind SOURCES ${arg_SOURCES})
  if(arg_INTERFACE)
    set(kind INTERFACE)
  endif()
  quorvel_installed_library(${target} quorvel ${kind}
    INCLUDE "${CMAKE_CURRENT_SOURCE_DIR}/include")
  if(NOT arg_INTERFACE)
    target_link_libraries(${target} PRIVATE qv_internal)
  endif()
  install(DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/include/" DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorvel)
endfunction()
