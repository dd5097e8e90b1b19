// The builder of unique_identifier_msgs/msg/UUID (quorvel's stand-in):
// unique_identifier_msgs::build<unique_identifier_msgs::msg::UUID>().uuid(octets)
// gives the record.
#ifndef UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__BUILDER_HPP_
#define UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__BUILDER_HPP_

#include <utility>

#include "unique_identifier_msgs/msg/detail/uuid__struct.hpp"

namespace unique_identifier_msgs
{
namespace msg
{
namespace builder
{

// The one step: every member is set by it, so the record skips its own
// initialisation.
class Init_UUID_uuid
{
public:
  Init_UUID_uuid()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }
  ::unique_identifier_msgs::msg::UUID uuid(::unique_identifier_msgs::msg::UUID::_uuid_type arg)
  {
    msg_.uuid = std::move(arg);
    return std::move(msg_);
  }

private:
  ::unique_identifier_msgs::msg::UUID msg_;
};

}  // namespace builder
}  // namespace msg

template<typename MessageType>
auto build();

template<>
inline auto build<::unique_identifier_msgs::msg::UUID>()
{
  return ::unique_identifier_msgs::msg::builder::Init_UUID_uuid();
}

}  // namespace unique_identifier_msgs

#endif  // UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__BUILDER_HPP_
