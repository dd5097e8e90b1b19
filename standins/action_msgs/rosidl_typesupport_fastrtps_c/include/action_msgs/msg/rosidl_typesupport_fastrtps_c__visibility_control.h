/// \file
/// Symbol visibility of libaction_msgs__rosidl_typesupport_fastrtps_c: the FastRTPS C type support of action_msgs
/// (quorvel's stand-in).
#ifndef ACTION_MSGS__MSG__ROSIDL_TYPESUPPORT_FASTRTPS_C__VISIBILITY_CONTROL_H_
#define ACTION_MSGS__MSG__ROSIDL_TYPESUPPORT_FASTRTPS_C__VISIBILITY_CONTROL_H_

/// Marks a declaration that libaction_msgs__rosidl_typesupport_fastrtps_c exports.
#define ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs __attribute__ ((visibility("default")))

#endif  // ACTION_MSGS__MSG__ROSIDL_TYPESUPPORT_FASTRTPS_C__VISIBILITY_CONTROL_H_
