/// \file
/// The FastRTPS C type support of action_msgs/msg/GoalStatusArray (quorvel's stand-in):
/// the size functions that enclosing types call and the handle. C++ only:
/// the maximum-size function takes references, as in ROS 2.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_

#include <stddef.h>

#include "action_msgs/msg/rosidl_typesupport_fastrtps_c__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"

#ifdef __cplusplus
extern "C"
{
#endif

/// Octets that a GoalStatusArray takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs
size_t get_serialized_size_action_msgs__msg__GoalStatusArray(
  const void * untyped_ros_message,
  size_t current_alignment);

/// The largest CDR encoding of a GoalStatusArray from `current_alignment` on (a sequence
/// counts as empty); the flags say whether it is bounded and plain.
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs
size_t max_serialized_size_action_msgs__msg__GoalStatusArray(
  bool & full_bounded,
  bool & is_plain,
  size_t current_alignment);

/// The FastRTPS C type-support handle of GoalStatusArray; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__action_msgs__msg__GoalStatusArray(void);

#ifdef __cplusplus
}
#endif

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_
