/// \file
/// The C dispatch type support of quorvel/action/DarovTask: one handle per
/// message type and per service, whose concrete type support is chosen by
/// identifier at run time, and the action's type support.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_C_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_C_H_

#include "quorvel/msg/rosidl_typesupport_c__visibility_control.h"
#include "rosidl_runtime_c/action_type_support_struct.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"

#ifdef __cplusplus
extern "C"
{
#endif

/// The C dispatch handle of quorvel__action__DarovTask_Goal.
/**
 * Its concrete handle (rosidl_typesupport_fastrtps_c or
 * rosidl_typesupport_introspection_c) is looked up by identifier and loaded
 * on first use.
 * \return the handle, with the identifier rosidl_typesupport_c; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_Goal(void);

/// The C dispatch handle of quorvel__action__DarovTask_Result.
/**
 * Its concrete handle (rosidl_typesupport_fastrtps_c or
 * rosidl_typesupport_introspection_c) is looked up by identifier and loaded
 * on first use.
 * \return the handle, with the identifier rosidl_typesupport_c; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_Result(void);

/// The C dispatch handle of quorvel__action__DarovTask_Feedback.
/**
 * Its concrete handle (rosidl_typesupport_fastrtps_c or
 * rosidl_typesupport_introspection_c) is looked up by identifier and loaded
 * on first use.
 * \return the handle, with the identifier rosidl_typesupport_c; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_Feedback(void);

/// The C dispatch handle of quorvel__action__DarovTask_SendGoal_Request.
/**
 * Its concrete handle (rosidl_typesupport_fastrtps_c or
 * rosidl_typesupport_introspection_c) is looked up by identifier and loaded
 * on first use.
 * \return the handle, with the identifier rosidl_typesupport_c; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Request(void);

/// The C dispatch handle of quorvel__action__DarovTask_SendGoal_Response.
/**
 * Its concrete handle (rosidl_typesupport_fastrtps_c or
 * rosidl_typesupport_introspection_c) is looked up by identifier and loaded
 * on first use.
 * \return the handle, with the identifier rosidl_typesupport_c; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Response(void);

/// The C dispatch handle of quorvel__action__DarovTask_GetResult_Request.
/**
 * Its concrete handle (rosidl_typesupport_fastrtps_c or
 * rosidl_typesupport_introspection_c) is looked up by identifier and loaded
 * on first use.
 * \return the handle, with the identifier rosidl_typesupport_c; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Request(void);

/// The C dispatch handle of quorvel__action__DarovTask_GetResult_Response.
/**
 * Its concrete handle (rosidl_typesupport_fastrtps_c or
 * rosidl_typesupport_introspection_c) is looked up by identifier and loaded
 * on first use.
 * \return the handle, with the identifier rosidl_typesupport_c; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Response(void);

/// The C dispatch handle of quorvel__action__DarovTask_FeedbackMessage.
/**
 * Its concrete handle (rosidl_typesupport_fastrtps_c or
 * rosidl_typesupport_introspection_c) is looked up by identifier and loaded
 * on first use.
 * \return the handle, with the identifier rosidl_typesupport_c; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_FeedbackMessage(void);

/// The C dispatch handle of the service quorvel/action/DarovTask_SendGoal.
/**
 * \return the handle, with the identifier rosidl_typesupport_c; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_c__get_service_type_support_handle__quorvel__action__DarovTask_SendGoal(void);

/// The C dispatch handle of the service quorvel/action/DarovTask_GetResult.
/**
 * \return the handle, with the identifier rosidl_typesupport_c; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_c__get_service_type_support_handle__quorvel__action__DarovTask_GetResult(void);

/// The type support of the action quorvel/action/DarovTask.
/**
 * Its goal, result and cancel services and its feedback and status
 * messages, all as C dispatch handles (the cancel service and the status
 * message are action_msgs').
 * \return the action's type support; never null
 */
ROSIDL_TYPESUPPORT_C_PUBLIC_quorvel
const rosidl_action_type_support_t *
rosidl_typesupport_c__get_action_type_support_handle__quorvel__action__DarovTask(void);

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_C_H_
