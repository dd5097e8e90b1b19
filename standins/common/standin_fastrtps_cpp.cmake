# quorvel_standin_fastrtps_cpp(<package> <Type> <file> SOURCES <files>...):
# lib<package>__rosidl_typesupport_fastrtps_cpp.so with the FastRTPS C++
# functions of the message <package>/msg/<Type>, their declarations in
# <package>/msg/detail/<file>__rosidl_typesupport_fastrtps_cpp.hpp, and a
# test of its exported symbols against exported_symbols.txt.
function(quorvel_standin_fastrtps_cpp PACKAGE TYPE FILE)
  cmake_parse_arguments(arg "" "" "SOURCES" ${ARGN})
  string(TOUPPER "${PACKAGE}__MSG__DETAIL__${FILE}" GUARD)
  set(header "${PACKAGE}/msg/detail/${FILE}__rosidl_typesupport_fastrtps_cpp.hpp")
  configure_file("${QUORVEL_SOURCE_DIR}/standins/common/standin_fastrtps_cpp.hpp.in"
    "${CMAKE_CURRENT_BINARY_DIR}/include/${header}" @ONLY)
  quorvel_standin_library(${PACKAGE} rosidl_typesupport_fastrtps_cpp
    SOURCES ${arg_SOURCES} DEPENDS fastcdr)
  set(target ${PACKAGE}__rosidl_typesupport_fastrtps_cpp)
  # The CDR core makes the functions from the type's description.
  target_link_libraries(${target} PRIVATE qv_cdr)
  target_link_libraries(${target} PUBLIC fastcdr ${PACKAGE}::${PACKAGE}__rosidl_generator_cpp)
  if(BUILD_TESTING)
    quorvel_add_symbol_test(${target} "${CMAKE_CURRENT_SOURCE_DIR}/exported_symbols.txt")
  endif()
endfunction()
