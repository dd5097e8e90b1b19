// C dispatch type support of action_msgs/msg/GoalInfo (quorvel's stand-in).
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TYPE_SUPPORT_H_
#define ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TYPE_SUPPORT_H_

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_c/visibility_control.h"

#ifdef __cplusplus
extern "C" {
#endif

// The C dispatch handle of GoalInfo: it resolves to the FastRTPS C and the C
// introspection handles.
ROSIDL_TYPESUPPORT_C_PUBLIC
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__action_msgs__msg__GoalInfo(void);

#ifdef __cplusplus
}
#endif

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TYPE_SUPPORT_H_
