# The settings every target of this build gets: language standards,
# warnings, position-independent code, hidden symbols by default (each
# library exports only what it marks for export) and, for the shared
# libraries, direct calls. They are set on each
# target, not through global variables, so that a caller's own flags
# (sanitizers, a toolchain) are added to, never replaced.
include_guard(GLOBAL)

# qv_target_settings(<target>): applies the settings to one target.
function(qv_target_settings target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF
    CXX_STANDARD 17 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF
    POSITION_INDEPENDENT_CODE ON
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_compile_options(${target} PRIVATE
    "$<$<COMPILE_LANG_AND_ID:C,GNU,Clang>:-Wall;-Wextra;-Wpedantic>"
    "$<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wall;-Wextra;-Wpedantic>")
  if(type STREQUAL "SHARED_LIBRARY")
    # Small messages are dominated by call overhead. A library's calls to
    # its own exported functions bind within it (no one replaces them at
    # run time: ROS 2 loads one library per type support), and calls into
    # other libraries (Fast-CDR, nested types' libraries) load the
    # target's address from the GOT instead of jumping through a PLT stub.
    target_compile_options(${target} PRIVATE
      "$<$<COMPILE_LANG_AND_ID:C,GNU,Clang>:-fno-semantic-interposition;-fno-plt>"
      "$<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-fno-semantic-interposition;-fno-plt>")
    # Template instances of the standard library that a library happens to
    # emit stay private to it.
    target_link_options(${target} PRIVATE
      "LINKER:--version-script=${QUORVEL_SOURCE_DIR}/cmake/hide_std_instances.map")
  endif()
endfunction()

# qv_apply_target_settings(<directory>): applies them to every target
# defined in <directory> and the directories below it.
function(qv_apply_target_settings directory)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    qv_target_settings(${target})
  endforeach()
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    qv_apply_target_settings("${subdirectory}")
  endforeach()
endfunction()
