# quorvel_standin_fastrtps_c_message(<package> <Type> <file> <source>): the
# library lib<package>__rosidl_typesupport_fastrtps_c.so of a stand-in
# message package holding the one message <Type>, with its headers
# <package>/msg/detail/<file>__rosidl_typesupport_fastrtps_c.h and
# <package>/msg/rosidl_typesupport_fastrtps_c__visibility_control.h, and the
# symbol test against exported_symbols.txt beside the caller.
include_guard(GLOBAL)

function(quorvel_standin_fastrtps_c_message PACKAGE TYPE FILE SOURCE)
  set(RECORD ${PACKAGE}__msg__${TYPE})
  set(here "${QUORVEL_SOURCE_DIR}/standins/common_fastrtps")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/include/${PACKAGE}/msg")
  string(TOUPPER "${PACKAGE}__MSG__ROSIDL_TYPESUPPORT_FASTRTPS_C__VISIBILITY_CONTROL" GUARD)
  configure_file("${here}/rosidl_typesupport_fastrtps_c__visibility_control.h.in"
    "${out}/rosidl_typesupport_fastrtps_c__visibility_control.h" @ONLY)
  string(TOUPPER "${PACKAGE}__MSG__DETAIL__${FILE}__ROSIDL_TYPESUPPORT_FASTRTPS_C" GUARD)
  configure_file("${here}/message__rosidl_typesupport_fastrtps_c.h.in"
    "${out}/detail/${FILE}__rosidl_typesupport_fastrtps_c.h" @ONLY)

  set(target ${PACKAGE}__rosidl_typesupport_fastrtps_c)
  quorvel_standin_library(${PACKAGE} rosidl_typesupport_fastrtps_c
    SOURCES "${SOURCE}" DEPENDS rosidl_typesupport_fastrtps_c)
  # The CDR core makes the type support from the type's description.
  target_link_libraries(${target} PRIVATE qv_cdr)
  target_link_libraries(${target} PUBLIC
    rosidl_typesupport_fastrtps_c::rosidl_typesupport_fastrtps_c
    ${PACKAGE}::${PACKAGE}__rosidl_generator_c)
  if(BUILD_TESTING)
    quorvel_add_symbol_test(${target} "${CMAKE_CURRENT_SOURCE_DIR}/exported_symbols.txt")
  endif()
endfunction()
