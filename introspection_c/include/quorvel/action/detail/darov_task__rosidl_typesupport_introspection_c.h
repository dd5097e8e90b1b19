// The C introspection type support of quorvel/action/DarovTask: run-time
// descriptions of the C records, reached through one handle per message
// type and per service.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_

#include "quorvel/action/detail/darov_task__names.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"

#ifdef __cplusplus
extern "C" {
#endif

#define QUORVEL__INTROSPECTION_C__DECLARE_MESSAGE(NAME) \
  __attribute__((visibility("default"))) const rosidl_message_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_introspection_c, message, NAME)(void);
#define QUORVEL__INTROSPECTION_C__DECLARE_SERVICE(NAME, REQUEST, RESPONSE) \
  __attribute__((visibility("default"))) const rosidl_service_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_introspection_c, service, NAME)(void);

QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__INTROSPECTION_C__DECLARE_MESSAGE)
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__INTROSPECTION_C__DECLARE_SERVICE)

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
