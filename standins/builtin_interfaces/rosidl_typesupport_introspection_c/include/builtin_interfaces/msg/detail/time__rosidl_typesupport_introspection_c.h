// C introspection type support of builtin_interfaces/msg/Time (quorvel's stand-in).
#ifndef BUILTIN_INTERFACES__MSG__DETAIL__TIME__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
#define BUILTIN_INTERFACES__MSG__DETAIL__TIME__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_introspection_c/visibility_control.h"

#ifdef __cplusplus
extern "C" {
#endif

// Returns the C introspection handle of Time; it is exported with C linkage so that loaders can
// find it by this generated name, and its data points at Time's field table, member count, record
// size, init and fini.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__builtin_interfaces__msg__Time(void);

#ifdef __cplusplus
}
#endif

#endif  // BUILTIN_INTERFACES__MSG__DETAIL__TIME__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
