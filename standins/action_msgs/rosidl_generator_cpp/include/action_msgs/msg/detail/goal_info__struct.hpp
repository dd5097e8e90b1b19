/// \file
/// The C++ record of action_msgs/msg/GoalInfo (quorvel's stand-in, laid out
/// as ROS 2 Humble's), with the conveniences ROS 2 C++ messages have: `Type`,
/// `_<member>_type`, `set__<member>()`, `==`/`!=` and the pointer aliases.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_INFO__STRUCT_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_INFO__STRUCT_HPP_

#include <cstdint>
#include <memory>

#include "builtin_interfaces/msg/detail/time__struct.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__struct.hpp"

namespace action_msgs
{
namespace msg
{

/// Which goal of an action server, and when the server accepted it.
template<class ContainerAllocator>
struct GoalInfo_
{
  /// This record type, as ROS 2 messages name it.
  using Type = GoalInfo_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers are written (ALL and
  /// ZERO write them; no member has a default, so DEFAULTS_ONLY and SKIP
  /// leave them). Nested records take the same mode; sequences start empty.
  explicit GoalInfo_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_id(init), stamp(init)
  {
  }

  using _goal_id_type = unique_identifier_msgs::msg::UUID_<ContainerAllocator>;
  /// The goal's identifier.
  _goal_id_type goal_id;
  using _stamp_type = builtin_interfaces::msg::Time_<ContainerAllocator>;
  /// When the server accepted the goal.
  _stamp_type stamp;

  /// Whether every member equals the other record's.
  bool operator==(const GoalInfo_ & other) const
  {
    return goal_id == other.goal_id && stamp == other.stamp;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const GoalInfo_ & other) const
  {
    return !(*this == other);
  }

  /// Set `goal_id` to `value`; returns this record, so that setters chain.
  Type & set__goal_id(const _goal_id_type & value)
  {
    this->goal_id = value;
    return *this;
  }

  /// Set `stamp` to `value`; returns this record, so that setters chain.
  Type & set__stamp(const _stamp_type & value)
  {
    this->stamp = value;
    return *this;
  }

  /// Pointers to records of this type, as ROS 2 messages name them.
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

using GoalInfo = GoalInfo_<std::allocator<void>>;

}  // namespace msg
}  // namespace action_msgs

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_INFO__STRUCT_HPP_
