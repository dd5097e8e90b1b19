// Introspection tables of the C++ records, made from the package's type
// descriptions (qv/descriptions.h); every handle is built on its first
// call (qv/handles.hpp).
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_cpp.hpp"
#include "qv/introspection_cpp.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_cpp.hpp"

// Exported init, fini and element functions of the package's types.
namespace quorvel::action::rosidl_typesupport_introspection_cpp
{

QV_QUORVEL_MESSAGES(QV_INTROSPECTION_CPP_INIT_FINI)

// The one sequence field of the package: its element functions carry its
// name. A FLOAT32_SEQUENCE member without them fails to build its row.
QV_INTROSPECTION_CPP_SEQUENCE_FUNCTIONS(DarovTask_Goal, arm2world_transform)

}  // namespace quorvel::action::rosidl_typesupport_introspection_cpp

QV_INTROSPECTION_CPP_SEQUENCE_ELEMENTS(::quorvel::action,
  ::quorvel::action::rosidl_typesupport_introspection_cpp, DarovTask_Goal, arm2world_transform)

QV_QUORVEL_MESSAGES(QV_INTROSPECTION_CPP_EXPORTED_MESSAGE)
QV_QUORVEL_SERVICES(QV_INTROSPECTION_CPP_SERVICE_ACCESSOR)

namespace rosidl_typesupport_introspection_cpp
{

QV_QUORVEL_MESSAGES(QV_INTROSPECTION_CPP_MESSAGE_TEMPLATE)
QV_QUORVEL_SERVICES(QV_INTROSPECTION_CPP_SERVICE_TEMPLATE)

}  // namespace rosidl_typesupport_introspection_cpp
