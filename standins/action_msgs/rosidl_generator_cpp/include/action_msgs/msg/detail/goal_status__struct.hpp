/// \file
/// The C++ record of action_msgs/msg/GoalStatus (quorvel's stand-in, laid
/// out as ROS 2 Humble's) with its state codes STATUS_*.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__STRUCT_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__STRUCT_HPP_

#include <cstdint>
#include <memory>

#include "action_msgs/msg/detail/goal_info__struct.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace action_msgs
{
namespace msg
{

/// A goal of an action server and the state it is in.
template<class ContainerAllocator>
struct GoalStatus_
{
  /// This record type, as ROS 2 messages name it.
  using Type = GoalStatus_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers are written (ALL and
  /// ZERO write them; no member has a default, so DEFAULTS_ONLY and SKIP
  /// leave them). Nested records take the same mode; sequences start empty.
  explicit GoalStatus_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_info(init)
  {
    if (init == rosidl_runtime_cpp::MessageInitialization::ALL ||
      init == rosidl_runtime_cpp::MessageInitialization::ZERO)
    {
      status = 0;
    }
  }

  using _goal_info_type = action_msgs::msg::GoalInfo_<ContainerAllocator>;
  /// Which goal.
  _goal_info_type goal_info;
  using _status_type = int8_t;
  /// Its state: one of the STATUS_ constants.
  _status_type status;

  /// The state is not known (the goal may be unknown to the server).
  static constexpr int8_t STATUS_UNKNOWN = 0;
  /// Accepted, waiting to be executed.
  static constexpr int8_t STATUS_ACCEPTED = 1;
  /// Being executed.
  static constexpr int8_t STATUS_EXECUTING = 2;
  /// Asked to cancel, the server has accepted the request.
  static constexpr int8_t STATUS_CANCELING = 3;
  /// Finished, successfully.
  static constexpr int8_t STATUS_SUCCEEDED = 4;
  /// Finished by being canceled.
  static constexpr int8_t STATUS_CANCELED = 5;
  /// Finished, the server gave up on it.
  static constexpr int8_t STATUS_ABORTED = 6;

  /// Whether every member equals the other record's.
  bool operator==(const GoalStatus_ & other) const
  {
    return goal_info == other.goal_info && status == other.status;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const GoalStatus_ & other) const
  {
    return !(*this == other);
  }

  /// Set `goal_info` to `value`; returns this record, so that setters chain.
  Type & set__goal_info(const _goal_info_type & value)
  {
    this->goal_info = value;
    return *this;
  }

  /// Set `status` to `value`; returns this record, so that setters chain.
  Type & set__status(const _status_type & value)
  {
    this->status = value;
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

using GoalStatus = GoalStatus_<std::allocator<void>>;

}  // namespace msg
}  // namespace action_msgs

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__STRUCT_HPP_
