#include "standin_introspection_cpp.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_cpp.hpp"

namespace
{
const rosidl_typesupport_introspection_cpp::MessageMember uuid_rows[] = {
  STANDIN_CPP_FIELD(unique_identifier_msgs::msg::UUID, uuid, ROS_TYPE_UINT8, true, 16),
};
}  // namespace

STANDIN_INTROSPECTION_CPP(unique_identifier_msgs, UUID, uuid_rows)
