// Introspection tables of the C++ records, made from the package's type
// descriptions (qv/descriptions.h); every handle is built on its first
// call (qv/handles.hpp).
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_cpp.hpp"
#include "qv/introspection_cpp.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_cpp.hpp"

// Exported init, fini and element functions of the package's types.
#define QUORVEL_INIT_FINI(P, S, T) \
  void T ## _init_function(void * message_memory, rosidl_runtime_cpp::MessageInitialization init) \
  { \
    ::qv::construct_record<::P::S::T>(message_memory, init); \
  } \
  void T ## _fini_function(void * message_memory) \
  { \
    ::qv::destroy_record<::P::S::T>(message_memory); \
  }

namespace quorvel::action::rosidl_typesupport_introspection_cpp
{

QV_QUORVEL_MESSAGES(QUORVEL_INIT_FINI)

// The one sequence field of the package: its element functions carry its
// name. A FLOAT32_SEQUENCE member without them fails to build its row.
QV_INTROSPECTION_CPP_SEQUENCE_FUNCTIONS(DarovTask_Goal, arm2world_transform)

}  // namespace quorvel::action::rosidl_typesupport_introspection_cpp

QV_INTROSPECTION_CPP_SEQUENCE_ELEMENTS(::quorvel::action,
  ::quorvel::action::rosidl_typesupport_introspection_cpp, DarovTask_Goal, arm2world_transform)

#define QUORVEL_MESSAGE_ACCESSOR(P, S, T) \
  QV_INTROSPECTION_CPP_MESSAGE_ACCESSOR(P, S, T, \
    &::P::S::rosidl_typesupport_introspection_cpp::T ## _init_function, \
    &::P::S::rosidl_typesupport_introspection_cpp::T ## _fini_function)

QV_QUORVEL_MESSAGES(QUORVEL_MESSAGE_ACCESSOR)
QV_QUORVEL_SERVICES(QV_INTROSPECTION_CPP_SERVICE_ACCESSOR)

namespace rosidl_typesupport_introspection_cpp
{

QV_QUORVEL_MESSAGES(QV_INTROSPECTION_CPP_MESSAGE_TEMPLATE)
QV_QUORVEL_SERVICES(QV_INTROSPECTION_CPP_SERVICE_TEMPLATE)

}  // namespace rosidl_typesupport_introspection_cpp
