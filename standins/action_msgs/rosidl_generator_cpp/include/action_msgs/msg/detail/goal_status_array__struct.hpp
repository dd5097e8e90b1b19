/// \file
/// The C++ record of action_msgs/msg/GoalStatusArray (quorvel's stand-in,
/// laid out as ROS 2 Humble's).
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__STRUCT_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__STRUCT_HPP_

#include <cstdint>
#include <memory>
#include <vector>

#include "action_msgs/msg/detail/goal_status__struct.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace action_msgs
{
namespace msg
{

/// The states of an action server's goals.
template<class ContainerAllocator>
struct GoalStatusArray_
{
  /// This record type, as ROS 2 messages name it.
  using Type = GoalStatusArray_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers are written (ALL and
  /// ZERO write them; no member has a default, so DEFAULTS_ONLY and SKIP
  /// leave them). Nested records take the same mode; sequences start empty.
  explicit GoalStatusArray_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    (void)init;
  }

  using _status_list_type = std::vector<action_msgs::msg::GoalStatus_<ContainerAllocator>,
      typename std::allocator_traits<ContainerAllocator>::template rebind_alloc<
        action_msgs::msg::GoalStatus_<ContainerAllocator>>>;
  /// One entry per goal the server tracks (any number).
  _status_list_type status_list;

  /// Whether every member equals the other record's.
  bool operator==(const GoalStatusArray_ & other) const
  {
    return status_list == other.status_list;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const GoalStatusArray_ & other) const
  {
    return !(*this == other);
  }

  /// Set `status_list` to `value`; returns this record, so that setters chain.
  Type & set__status_list(const _status_list_type & value)
  {
    this->status_list = value;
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

using GoalStatusArray = GoalStatusArray_<std::allocator<void>>;

}  // namespace msg
}  // namespace action_msgs

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__STRUCT_HPP_
