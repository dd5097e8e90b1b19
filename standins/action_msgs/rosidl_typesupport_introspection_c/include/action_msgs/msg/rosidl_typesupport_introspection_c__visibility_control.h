/// \file
/// Symbol visibility of libaction_msgs__rosidl_typesupport_introspection_c: the C introspection type support of action_msgs
/// (quorvel's stand-in).
#ifndef ACTION_MSGS__MSG__ROSIDL_TYPESUPPORT_INTROSPECTION_C__VISIBILITY_CONTROL_H_
#define ACTION_MSGS__MSG__ROSIDL_TYPESUPPORT_INTROSPECTION_C__VISIBILITY_CONTROL_H_

/// Marks a declaration that libaction_msgs__rosidl_typesupport_introspection_c exports.
#define ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_action_msgs __attribute__ ((visibility("default")))

#endif  // ACTION_MSGS__MSG__ROSIDL_TYPESUPPORT_INTROSPECTION_C__VISIBILITY_CONTROL_H_
