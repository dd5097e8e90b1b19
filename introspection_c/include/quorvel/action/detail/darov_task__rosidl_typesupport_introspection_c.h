/// \file
/// The C introspection type support of quorvel/action/DarovTask: run-time
/// descriptions of the C records, reached through one handle per message
/// type and per service.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_

#include "quorvel/msg/rosidl_typesupport_introspection_c__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"

#ifdef __cplusplus
extern "C"
{
#endif

/// The C introspection handle of quorvel__action__DarovTask_Goal.
/**
 * \return a handle with the identifier rosidl_typesupport_introspection_c,
 *   whose data is the type's rosidl_typesupport_introspection_c__MessageMembers;
 *   never null
 */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__quorvel__action__DarovTask_Goal(void);

/// The C introspection handle of quorvel__action__DarovTask_Result.
/**
 * \return a handle with the identifier rosidl_typesupport_introspection_c,
 *   whose data is the type's rosidl_typesupport_introspection_c__MessageMembers;
 *   never null
 */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__quorvel__action__DarovTask_Result(void);

/// The C introspection handle of quorvel__action__DarovTask_Feedback.
/**
 * \return a handle with the identifier rosidl_typesupport_introspection_c,
 *   whose data is the type's rosidl_typesupport_introspection_c__MessageMembers;
 *   never null
 */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__quorvel__action__DarovTask_Feedback(void);

/// The C introspection handle of quorvel__action__DarovTask_SendGoal_Request.
/**
 * \return a handle with the identifier rosidl_typesupport_introspection_c,
 *   whose data is the type's rosidl_typesupport_introspection_c__MessageMembers;
 *   never null
 */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Request(void);

/// The C introspection handle of quorvel__action__DarovTask_SendGoal_Response.
/**
 * \return a handle with the identifier rosidl_typesupport_introspection_c,
 *   whose data is the type's rosidl_typesupport_introspection_c__MessageMembers;
 *   never null
 */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Response(void);

/// The C introspection handle of quorvel__action__DarovTask_GetResult_Request.
/**
 * \return a handle with the identifier rosidl_typesupport_introspection_c,
 *   whose data is the type's rosidl_typesupport_introspection_c__MessageMembers;
 *   never null
 */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Request(void);

/// The C introspection handle of quorvel__action__DarovTask_GetResult_Response.
/**
 * \return a handle with the identifier rosidl_typesupport_introspection_c,
 *   whose data is the type's rosidl_typesupport_introspection_c__MessageMembers;
 *   never null
 */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Response(void);

/// The C introspection handle of quorvel__action__DarovTask_FeedbackMessage.
/**
 * \return a handle with the identifier rosidl_typesupport_introspection_c,
 *   whose data is the type's rosidl_typesupport_introspection_c__MessageMembers;
 *   never null
 */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__quorvel__action__DarovTask_FeedbackMessage(void);

/// The C introspection handle of the service quorvel/action/DarovTask_SendGoal.
/**
 * \return a handle with the identifier rosidl_typesupport_introspection_c,
 *   whose data is the service's rosidl_typesupport_introspection_c__ServiceMembers;
 *   never null
 */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_introspection_c__get_service_type_support_handle__quorvel__action__DarovTask_SendGoal(void);

/// The C introspection handle of the service quorvel/action/DarovTask_GetResult.
/**
 * \return a handle with the identifier rosidl_typesupport_introspection_c,
 *   whose data is the service's rosidl_typesupport_introspection_c__ServiceMembers;
 *   never null
 */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_introspection_c__get_service_type_support_handle__quorvel__action__DarovTask_GetResult(void);

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
