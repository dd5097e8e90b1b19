// The C dispatch type support of quorvel/action/DarovTask: one handle per
// message type and per service, whose concrete type support is chosen by
// identifier at run time, and the action's type support.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_C_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_C_H_

#include "rosidl_runtime_c/action_type_support_struct.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_interface/macros.h"

#ifdef __cplusplus
extern "C" {
#endif

#define QUORVEL__TYPESUPPORT_C_PUBLIC __attribute__((visibility("default")))

// The package's message types and services, in the package's order.
#define QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(MESSAGE) \
  MESSAGE(DarovTask_Goal) \
  MESSAGE(DarovTask_Result) \
  MESSAGE(DarovTask_Feedback) \
  MESSAGE(DarovTask_SendGoal_Request) \
  MESSAGE(DarovTask_SendGoal_Response) \
  MESSAGE(DarovTask_GetResult_Request) \
  MESSAGE(DarovTask_GetResult_Response) \
  MESSAGE(DarovTask_FeedbackMessage)
#define QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(SERVICE) \
  SERVICE(DarovTask_SendGoal) \
  SERVICE(DarovTask_GetResult)

// <typesupport>__get_<message|service>_type_support_handle__quorvel__action__<name>
#define QUORVEL__HANDLE_FUNCTION(TYPESUPPORT, KIND, NAME) \
  ROSIDL_TYPESUPPORT_INTERFACE__SYMBOL_NAME( \
    TYPESUPPORT, get_ ## KIND ## _type_support_handle, quorvel, action, NAME)

#define QUORVEL__TYPESUPPORT_C__DECLARE_MESSAGE(NAME) \
  QUORVEL__TYPESUPPORT_C_PUBLIC const rosidl_message_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_c, message, NAME)(void);
#define QUORVEL__TYPESUPPORT_C__DECLARE_SERVICE(NAME) \
  QUORVEL__TYPESUPPORT_C_PUBLIC const rosidl_service_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_c, service, NAME)(void);

QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__TYPESUPPORT_C__DECLARE_MESSAGE)
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__TYPESUPPORT_C__DECLARE_SERVICE)

// The action's goal, result and cancel services and its feedback and
// status messages, all as dispatch handles.
QUORVEL__TYPESUPPORT_C_PUBLIC const rosidl_action_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__ACTION_SYMBOL_NAME(rosidl_typesupport_c, quorvel, action, DarovTask)(
  void);

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_C_H_
