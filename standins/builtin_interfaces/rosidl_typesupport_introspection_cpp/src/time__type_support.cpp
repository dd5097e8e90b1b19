// The C++ introspection handle of builtin_interfaces/msg/Time, made from
// the type's description like the package's own tables.
#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_cpp.hpp"
#include "qv/introspection_cpp.hpp"

QV_INTROSPECTION_CPP_STANDIN_MESSAGE(builtin_interfaces, msg, Time)

namespace rosidl_typesupport_introspection_cpp
{
QV_INTROSPECTION_CPP_MESSAGE_TEMPLATE(builtin_interfaces, msg, Time)
}  // namespace rosidl_typesupport_introspection_cpp
