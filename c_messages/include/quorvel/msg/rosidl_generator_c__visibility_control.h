/// \file
/// Symbol visibility of libquorvel__rosidl_generator_c, the C message library
/// of quorvel.
#ifndef QUORVEL__MSG__ROSIDL_GENERATOR_C__VISIBILITY_CONTROL_H_
#define QUORVEL__MSG__ROSIDL_GENERATOR_C__VISIBILITY_CONTROL_H_

/// Marks a function that libquorvel__rosidl_generator_c exports.
#define ROSIDL_GENERATOR_C_PUBLIC_quorvel __attribute__ ((visibility("default")))

#endif  // QUORVEL__MSG__ROSIDL_GENERATOR_C__VISIBILITY_CONTROL_H_
