/// \file
/// Symbol visibility of libquorvel__rosidl_typesupport_fastrtps_c:
/// quorvel's FastRTPS C type support.
#ifndef QUORVEL__MSG__ROSIDL_TYPESUPPORT_FASTRTPS_C__VISIBILITY_CONTROL_H_
#define QUORVEL__MSG__ROSIDL_TYPESUPPORT_FASTRTPS_C__VISIBILITY_CONTROL_H_

/// Marks a declaration that libquorvel__rosidl_typesupport_fastrtps_c exports.
#define ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel __attribute__ ((visibility("default")))

#endif  // QUORVEL__MSG__ROSIDL_TYPESUPPORT_FASTRTPS_C__VISIBILITY_CONTROL_H_
