// The C dispatch type support of quorvel/action/DarovTask: one handle per
// message type and per service, whose concrete type support is chosen by
// identifier at run time, and the action's type support.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_C_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_C_H_

#include "rosidl_runtime_c/action_type_support_struct.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "quorvel/action/detail/darov_task__names.h"
#include "rosidl_typesupport_interface/macros.h"

#ifdef __cplusplus
extern "C" {
#endif

#define QUORVEL__TYPESUPPORT_C_PUBLIC __attribute__((visibility("default")))

#define QUORVEL__TYPESUPPORT_C__DECLARE_MESSAGE(NAME) \
  QUORVEL__TYPESUPPORT_C_PUBLIC const rosidl_message_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_c, message, NAME)(void);
#define QUORVEL__TYPESUPPORT_C__DECLARE_SERVICE(NAME, REQUEST, RESPONSE) \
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
