/// \file
/// The C introspection type support of action_msgs/srv/CancelGoal (quorvel's
/// stand-in): the handles of its request, its response and the service.
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_

#include "action_msgs/msg/rosidl_typesupport_introspection_c__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"

#ifdef __cplusplus
extern "C"
{
#endif

/// The C introspection handle of action_msgs/srv/CancelGoal_Request; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__action_msgs__srv__CancelGoal_Request(void);

/// The C introspection handle of action_msgs/srv/CancelGoal_Response; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__action_msgs__srv__CancelGoal_Response(void);

/// The C introspection handle of the service action_msgs/srv/CancelGoal; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_action_msgs
const rosidl_service_type_support_t *
rosidl_typesupport_introspection_c__get_service_type_support_handle__action_msgs__srv__CancelGoal(void);

#ifdef __cplusplus
}
#endif

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
