# Locates the ROS 2 runtime packages that quorvel builds against and gives
# each the imported target name that its own CMake package exports
# (rosidl_runtime_c::rosidl_runtime_c, rcutils::rcutils, ...).
#
# Inside a ROS 2 installation the packages' own configs are used. Debian
# ships the same libraries, but their configs need ament_cmake, which
# Debian lacks; there the headers and libraries are found directly.
#
# Used both by quorvel's own build and by its installed package config.

include_guard(GLOBAL)

find_package(ament_cmake_core QUIET)
set(QUORVEL_HAVE_AMENT ${ament_cmake_core_FOUND})

# quorvel_import_ros_package(<name> HEADER <file> [LIBRARY <lib>] [DEPENDS <targets>...])
function(quorvel_import_ros_package name)
  cmake_parse_arguments(arg "" "HEADER;LIBRARY" "DEPENDS" ${ARGN})
  if(TARGET ${name}::${name})
    return()
  endif()
  if(QUORVEL_HAVE_AMENT)
    find_package(${name} REQUIRED)
    if(TARGET ${name}::${name})
      return()
    endif()
  endif()

  find_path(${name}_HEADER_ROOT "${arg_HEADER}" PATH_SUFFIXES "include/${name}" "${name}")
  if(NOT ${name}_HEADER_ROOT)
    message(FATAL_ERROR "quorvel needs ${name}: header ${arg_HEADER} not found "
      "(on Debian 12 run scripts/install-deps)")
  endif()
  if(arg_LIBRARY)
    find_library(${name}_LIBRARY_FILE ${arg_LIBRARY})
    if(NOT ${name}_LIBRARY_FILE)
      message(FATAL_ERROR "quorvel needs ${name}: library ${arg_LIBRARY} not found "
        "(on Debian 12 run scripts/install-deps)")
    endif()
    add_library(${name}::${name} SHARED IMPORTED GLOBAL)
    set_target_properties(${name}::${name} PROPERTIES IMPORTED_LOCATION "${${name}_LIBRARY_FILE}")
  else()
    add_library(${name}::${name} INTERFACE IMPORTED GLOBAL)
  endif()
  set_target_properties(${name}::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${${name}_HEADER_ROOT}"
    INTERFACE_LINK_LIBRARIES "${arg_DEPENDS}")
endfunction()

quorvel_import_ros_package(rcutils HEADER rcutils/allocator.h LIBRARY rcutils)
quorvel_import_ros_package(rosidl_typesupport_interface
  HEADER rosidl_typesupport_interface/macros.h)
quorvel_import_ros_package(rosidl_runtime_c
  HEADER rosidl_runtime_c/string_functions.h LIBRARY rosidl_runtime_c
  DEPENDS rcutils::rcutils rosidl_typesupport_interface::rosidl_typesupport_interface)
quorvel_import_ros_package(rosidl_runtime_cpp
  HEADER rosidl_runtime_cpp/message_initialization.hpp
  DEPENDS rosidl_runtime_c::rosidl_runtime_c)

# quorvel_use_real_package(<name> <result-var>): true when a real ROS 2
# installation provides <name>; quorvel then builds no stand-in for it.
function(quorvel_use_real_package name result)
  set(found FALSE)
  if(QUORVEL_HAVE_AMENT AND NOT QUORVEL_FORCE_STANDINS)
    find_package(${name} QUIET)
    set(found ${${name}_FOUND})
  endif()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# quorvel_package_dependency(<package>...): packages that quorvel's installed
# config must load for its targets (each library adds those it links).
function(quorvel_package_dependency)
  set_property(GLOBAL APPEND PROPERTY QUORVEL_CONFIG_DEPENDENCIES ${ARGN})
endfunction()

# Fast-CDR (1.x): the CDR streams of the FastRTPS type supports. Its own
# config (plain CMake) gives the target `fastcdr`.
find_package(fastcdr REQUIRED)
