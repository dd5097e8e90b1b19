// Introspection tables of the C records, made from the package's type
// descriptions (qv/descriptions.h); every handle is built on its first
// call (qv/handles.hpp). The tables work on the records through the C
// message library's functions.
#include "quorvel/action/darov_task.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_c.h"

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_c.h"
#include "qv/introspection_c.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_c.h"

QV_STANDIN_MESSAGES(QV_INTROSPECTION_C_NESTED)
QV_QUORVEL_MESSAGES(QV_INTROSPECTION_C_NESTED)

QV_QUORVEL_MESSAGES(QV_INTROSPECTION_C_MESSAGE_ACCESSOR)
QV_QUORVEL_SERVICES(QV_INTROSPECTION_C_SERVICE_ACCESSOR)
