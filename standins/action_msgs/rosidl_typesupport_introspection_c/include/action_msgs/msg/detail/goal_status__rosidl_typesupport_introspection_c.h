/// \file
/// The C introspection type support of action_msgs/msg/GoalStatus (quorvel's stand-in).
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_

#include "action_msgs/msg/rosidl_typesupport_introspection_c__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"

#ifdef __cplusplus
extern "C"
{
#endif

/// The C introspection handle of action_msgs/msg/GoalStatus; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__action_msgs__msg__GoalStatus(void);

#ifdef __cplusplus
}
#endif

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
