/// \file
/// Symbol visibility of libaction_msgs__rosidl_typesupport_cpp (quorvel's
/// stand-in): action_msgs' C++ dispatch type support.
#ifndef ACTION_MSGS__MSG__ROSIDL_TYPESUPPORT_CPP__VISIBILITY_CONTROL_H_
#define ACTION_MSGS__MSG__ROSIDL_TYPESUPPORT_CPP__VISIBILITY_CONTROL_H_

/// Marks a declaration that libaction_msgs__rosidl_typesupport_cpp exports.
#define ROSIDL_TYPESUPPORT_CPP_PUBLIC_action_msgs __attribute__ ((visibility("default")))

#endif  // ACTION_MSGS__MSG__ROSIDL_TYPESUPPORT_CPP__VISIBILITY_CONTROL_H_
