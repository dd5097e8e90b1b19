// The map a C++ dispatch handle carries (quorvel's stand-in, laid out as in
// ROS 2 Humble, like rosidl_typesupport_c's).
#ifndef ROSIDL_TYPESUPPORT_CPP__TYPE_SUPPORT_MAP_H_
#define ROSIDL_TYPESUPPORT_CPP__TYPE_SUPPORT_MAP_H_

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct type_support_map_t
{
  // Number of concrete type supports listed.
  const size_t size;
  const char * package_name;
  // Parallel lists: identifier i is served by the function symbol_name[i]
  // of lib<package_name>__<identifier i>.so.
  const char * const * typesupport_identifier;
  const char * const * symbol_name;
  // Slot i keeps what was loaded for identifier i; written by the
  // dispatch functions only.
  void ** data;
} type_support_map_t;

#ifdef __cplusplus
}
#endif

#endif  // ROSIDL_TYPESUPPORT_CPP__TYPE_SUPPORT_MAP_H_
