#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_cpp.hpp"
#include "standin_introspection_cpp.hpp"

namespace
{
const rosidl_typesupport_introspection_cpp::MessageMember time_rows[] = {
  STANDIN_CPP_FIELD(builtin_interfaces::msg::Time, sec, ROS_TYPE_INT32, false, 0),
  STANDIN_CPP_FIELD(builtin_interfaces::msg::Time, nanosec, ROS_TYPE_UINT32, false, 0),
};
}  // namespace

STANDIN_INTROSPECTION_CPP(builtin_interfaces, Time, time_rows)
