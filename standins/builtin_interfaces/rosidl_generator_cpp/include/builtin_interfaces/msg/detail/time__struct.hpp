// The C++ record of builtin_interfaces/msg/Time (quorvel's stand-in, laid
// out as ROS 2 Humble's): seconds, then nanoseconds.
#ifndef BUILTIN_INTERFACES__MSG__DETAIL__TIME__STRUCT_HPP_
#define BUILTIN_INTERFACES__MSG__DETAIL__TIME__STRUCT_HPP_

#include <cstdint>
#include <memory>

#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace builtin_interfaces
{
namespace msg
{

template<class ContainerAllocator>
struct Time_
{
  // ALL and ZERO clear both fields; SKIP and DEFAULTS_ONLY (the type has no
  // defaults) leave what the storage held.
  explicit Time_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (init == rosidl_runtime_cpp::MessageInitialization::ALL ||
      init == rosidl_runtime_cpp::MessageInitialization::ZERO)
    {
      sec = 0;
      nanosec = 0;
    }
  }

  int32_t sec;
  uint32_t nanosec;

  bool operator==(const Time_ & other) const
  {
    return sec == other.sec && nanosec == other.nanosec;
  }
};

using Time = Time_<std::allocator<void>>;

}  // namespace msg
}  // namespace builtin_interfaces

#endif  // BUILTIN_INTERFACES__MSG__TIME_HPP_
