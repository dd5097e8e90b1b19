// The C introspection handle of builtin_interfaces/msg/Time, made from the
// type's description like the package's own tables.
#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_c.h"
#include "builtin_interfaces/msg/time.h"
#include "qv/introspection_c.hpp"

QV_INTROSPECTION_C_MESSAGE_ACCESSOR(builtin_interfaces, msg, Time)
