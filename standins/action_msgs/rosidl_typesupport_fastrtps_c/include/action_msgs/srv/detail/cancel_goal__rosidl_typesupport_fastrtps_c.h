/// \file
/// The FastRTPS C type support of action_msgs/srv/CancelGoal (quorvel's
/// stand-in): its request's and response's functions and handles, and the
/// service's handle. C++ only: the maximum-size functions take references.
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_

#include <stddef.h>

#include "action_msgs/msg/rosidl_typesupport_fastrtps_c__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"

#ifdef __cplusplus
extern "C"
{
#endif

/// Octets that a CancelGoal_Request takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs
size_t get_serialized_size_action_msgs__srv__CancelGoal_Request(
  const void * untyped_ros_message,
  size_t current_alignment);

/// The largest CDR encoding of a CancelGoal_Request from `current_alignment` on (a sequence
/// counts as empty); the flags say whether it is bounded and plain.
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs
size_t max_serialized_size_action_msgs__srv__CancelGoal_Request(
  bool & full_bounded,
  bool & is_plain,
  size_t current_alignment);

/// The FastRTPS C type-support handle of CancelGoal_Request; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__action_msgs__srv__CancelGoal_Request(void);

/// Octets that a CancelGoal_Response takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs
size_t get_serialized_size_action_msgs__srv__CancelGoal_Response(
  const void * untyped_ros_message,
  size_t current_alignment);

/// The largest CDR encoding of a CancelGoal_Response from `current_alignment` on (a sequence
/// counts as empty); the flags say whether it is bounded and plain.
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs
size_t max_serialized_size_action_msgs__srv__CancelGoal_Response(
  bool & full_bounded,
  bool & is_plain,
  size_t current_alignment);

/// The FastRTPS C type-support handle of CancelGoal_Response; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__action_msgs__srv__CancelGoal_Response(void);

/// The FastRTPS C type-support handle of the service CancelGoal; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_action_msgs
const rosidl_service_type_support_t *
rosidl_typesupport_fastrtps_c__get_service_type_support_handle__action_msgs__srv__CancelGoal(void);

#ifdef __cplusplus
}
#endif

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_
