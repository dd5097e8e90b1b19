// The C introspection handle of unique_identifier_msgs/msg/UUID, made from
// the type's description like the package's own tables.
#include "qv/introspection_c.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_c.h"
#include "unique_identifier_msgs/msg/uuid.h"

QV_INTROSPECTION_C_MESSAGE_ACCESSOR(unique_identifier_msgs, msg, UUID)
