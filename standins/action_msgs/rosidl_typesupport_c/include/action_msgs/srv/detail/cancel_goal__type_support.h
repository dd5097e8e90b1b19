// C dispatch type support of action_msgs/srv/CancelGoal (quorvel's stand-in).
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TYPE_SUPPORT_H_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TYPE_SUPPORT_H_

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_c/visibility_control.h"

#ifdef __cplusplus
extern "C" {
#endif

// The C dispatch handle of CancelGoal_Request: it resolves to the FastRTPS C and the C
// introspection handles.
ROSIDL_TYPESUPPORT_C_PUBLIC
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__action_msgs__srv__CancelGoal_Request(void);

// The C dispatch handle of CancelGoal_Response: it resolves to the FastRTPS C and the C
// introspection handles.
ROSIDL_TYPESUPPORT_C_PUBLIC
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__action_msgs__srv__CancelGoal_Response(void);

// The service's C dispatch handle: it resolves to the FastRTPS C and the C
// introspection handles of the service.
ROSIDL_TYPESUPPORT_C_PUBLIC
const rosidl_service_type_support_t *
rosidl_typesupport_c__get_service_type_support_handle__action_msgs__srv__CancelGoal(void);

#ifdef __cplusplus
}
#endif

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TYPE_SUPPORT_H_
