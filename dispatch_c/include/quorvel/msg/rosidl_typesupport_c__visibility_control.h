/// \file
/// Symbol visibility of libquorvel__rosidl_typesupport_c:
/// quorvel's C dispatch type support.
#ifndef QUORVEL__MSG__ROSIDL_TYPESUPPORT_C__VISIBILITY_CONTROL_H_
#define QUORVEL__MSG__ROSIDL_TYPESUPPORT_C__VISIBILITY_CONTROL_H_

/// Marks a declaration that libquorvel__rosidl_typesupport_c exports.
#define ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel __attribute__ ((visibility("default")))

#endif  // QUORVEL__MSG__ROSIDL_TYPESUPPORT_C__VISIBILITY_CONTROL_H_
