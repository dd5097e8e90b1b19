// The C++ record of unique_identifier_msgs/msg/UUID (quorvel's stand-in,
// laid out as ROS 2 Humble's): 16 octets held by value.
#ifndef UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__STRUCT_HPP_
#define UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__STRUCT_HPP_

#include <array>
#include <cstdint>
#include <memory>

#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace unique_identifier_msgs
{
namespace msg
{

template<class ContainerAllocator>
struct UUID_
{
  // ALL and ZERO clear the octets; SKIP and DEFAULTS_ONLY (the type has no
  // defaults) leave what the storage held.
  explicit UUID_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (init == rosidl_runtime_cpp::MessageInitialization::ALL ||
      init == rosidl_runtime_cpp::MessageInitialization::ZERO)
    {
      uuid.fill(0);
    }
  }

  std::array<uint8_t, 16> uuid;

  bool operator==(const UUID_ & other) const {return uuid == other.uuid;}
};

using UUID = UUID_<std::allocator<void>>;

}  // namespace msg
}  // namespace unique_identifier_msgs

#endif  // UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__STRUCT_HPP_
