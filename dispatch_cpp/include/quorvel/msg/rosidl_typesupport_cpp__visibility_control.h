/// \file
/// Symbol visibility of libquorvel__rosidl_typesupport_cpp:
/// quorvel's C++ dispatch type support.
#ifndef QUORVEL__MSG__ROSIDL_TYPESUPPORT_CPP__VISIBILITY_CONTROL_H_
#define QUORVEL__MSG__ROSIDL_TYPESUPPORT_CPP__VISIBILITY_CONTROL_H_

/// Marks a declaration that libquorvel__rosidl_typesupport_cpp exports.
#define ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel __attribute__ ((visibility("default")))

#endif  // QUORVEL__MSG__ROSIDL_TYPESUPPORT_CPP__VISIBILITY_CONTROL_H_
