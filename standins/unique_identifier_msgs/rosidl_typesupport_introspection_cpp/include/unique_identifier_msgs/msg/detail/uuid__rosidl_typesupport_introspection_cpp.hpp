// C++ introspection type support of unique_identifier_msgs/msg/UUID (quorvel's stand-in):
// the handle through the accessor template and as a C function.
#ifndef UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
#define UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_

#include "unique_identifier_msgs/msg/detail/uuid__struct.hpp"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"

namespace rosidl_typesupport_introspection_cpp
{
template<>
__attribute__((visibility("default"))) const rosidl_message_type_support_t *
get_message_type_support_handle<unique_identifier_msgs::msg::UUID>();
}  // namespace rosidl_typesupport_introspection_cpp

extern "C" __attribute__((visibility("default"))) const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__unique_identifier_msgs__msg__UUID();

#endif  // UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
