// The C++ introspection handle of unique_identifier_msgs/msg/UUID, made
// from the type's description like the package's own tables.
#include "qv/introspection_cpp.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_cpp.hpp"

QV_INTROSPECTION_CPP_STANDIN_MESSAGE(unique_identifier_msgs, msg, UUID)

namespace rosidl_typesupport_introspection_cpp
{
QV_INTROSPECTION_CPP_MESSAGE_TEMPLATE(unique_identifier_msgs, msg, UUID)
}  // namespace rosidl_typesupport_introspection_cpp
