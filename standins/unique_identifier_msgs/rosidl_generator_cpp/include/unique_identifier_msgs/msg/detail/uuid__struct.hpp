// The C++ record of unique_identifier_msgs/msg/UUID (quorvel's stand-in,
// laid out as ROS 2 Humble's): 16 octets held by value, with what ROS 2 C++
// users expect of a message: the alias Type, the member type alias, a
// chaining setter, == and !=, and the pointer aliases.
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
  using Type = UUID_<ContainerAllocator>;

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

  using _uuid_type = std::array<uint8_t, 16>;
  _uuid_type uuid;

  // Sets `uuid`; returns this record, so that setters chain.
  Type & set__uuid(const _uuid_type & value)
  {
    this->uuid = value;
    return *this;
  }

  bool operator==(const UUID_ & other) const {return uuid == other.uuid;}
  bool operator!=(const UUID_ & other) const {return !(*this == other);}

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

using UUID = UUID_<std::allocator<void>>;

}  // namespace msg
}  // namespace unique_identifier_msgs

#endif  // UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__STRUCT_HPP_
