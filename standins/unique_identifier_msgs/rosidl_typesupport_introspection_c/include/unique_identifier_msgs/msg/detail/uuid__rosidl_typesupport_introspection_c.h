// C introspection type support of unique_identifier_msgs/msg/UUID (quorvel's stand-in).
#ifndef UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
#define UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_introspection_c/visibility_control.h"

#ifdef __cplusplus
extern "C" {
#endif

// Returns the C introspection handle of UUID. The C linkage keeps the symbol unmangled, so a
// loader can find it with dlsym by a name built from type support, package, subfolder and type.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__unique_identifier_msgs__msg__UUID(void);

#ifdef __cplusplus
}
#endif

#endif  // UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
