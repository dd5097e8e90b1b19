// The C++ record of builtin_interfaces/msg/Time (quorvel's stand-in, laid
// out as ROS 2 Humble's): seconds, then nanoseconds, with what ROS 2 C++
// users expect of a message: the alias Type, the member type aliases,
// chaining setters, == and !=, and the pointer aliases.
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
  using Type = Time_<ContainerAllocator>;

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

  using _sec_type = int32_t;
  _sec_type sec;
  using _nanosec_type = uint32_t;
  _nanosec_type nanosec;

  // The setters return this record, so that they chain.
  Type & set__sec(const _sec_type & value)
  {
    this->sec = value;
    return *this;
  }
  Type & set__nanosec(const _nanosec_type & value)
  {
    this->nanosec = value;
    return *this;
  }

  bool operator==(const Time_ & other) const
  {
    return sec == other.sec && nanosec == other.nanosec;
  }
  bool operator!=(const Time_ & other) const {return !(*this == other);}

  using RawPtr = Type *;
  using ConstRawPtr = const Type *;
  using SharedPtr = std::shared_ptr<Type>;
  using ConstSharedPtr = std::shared_ptr<const Type>;
  template<typename Deleter = std::default_delete<Type>>
  using UniquePtrWithDeleter = std::unique_ptr<Type, Deleter>;
  using UniquePtr = UniquePtrWithDeleter<>;
  template<typename Deleter = std::default_delete<Type>>
  using ConstUniquePtrWithDeleter = std::unique_ptr<const Type, Deleter>;
  using ConstUniquePtr = ConstUniquePtrWithDeleter<>;
  using WeakPtr = std::weak_ptr<Type>;
  using ConstWeakPtr = std::weak_ptr<const Type>;
};

using Time = Time_<std::allocator<void>>;

}  // namespace msg
}  // namespace builtin_interfaces

#endif  // BUILTIN_INTERFACES__MSG__DETAIL__TIME__STRUCT_HPP_
