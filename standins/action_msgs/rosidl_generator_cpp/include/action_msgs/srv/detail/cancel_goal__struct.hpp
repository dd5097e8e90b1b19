/// \file
/// The C++ records of action_msgs/srv/CancelGoal (quorvel's stand-in, laid
/// out as ROS 2 Humble's): request, response (with its codes ERROR_*) and
/// the service type that pairs them.
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__STRUCT_HPP_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__STRUCT_HPP_

#include <cstdint>
#include <memory>
#include <vector>

#include "action_msgs/msg/detail/goal_info__struct.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace action_msgs
{
namespace srv
{

/// The request of action_msgs/srv/CancelGoal: which goals to cancel.
template<class ContainerAllocator>
struct CancelGoal_Request_
{
  /// This record type, as ROS 2 messages name it.
  using Type = CancelGoal_Request_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers are written (ALL and
  /// ZERO write them; no member has a default, so DEFAULTS_ONLY and SKIP
  /// leave them). Nested records take the same mode; sequences start empty.
  explicit CancelGoal_Request_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_info(init)
  {
  }

  using _goal_info_type = action_msgs::msg::GoalInfo_<ContainerAllocator>;
  /// A zero goal_id means every goal, a zero stamp no time limit (otherwise
  /// the goals accepted up to the stamp).
  _goal_info_type goal_info;

  /// Whether every member equals the other record's.
  bool operator==(const CancelGoal_Request_ & other) const
  {
    return goal_info == other.goal_info;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const CancelGoal_Request_ & other) const
  {
    return !(*this == other);
  }

  /// Set `goal_info` to `value`; returns this record, so that setters chain.
  Type & set__goal_info(const _goal_info_type & value)
  {
    this->goal_info = value;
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

using CancelGoal_Request = CancelGoal_Request_<std::allocator<void>>;

/// The response of action_msgs/srv/CancelGoal: which goals are being canceled.
template<class ContainerAllocator>
struct CancelGoal_Response_
{
  /// This record type, as ROS 2 messages name it.
  using Type = CancelGoal_Response_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers are written (ALL and
  /// ZERO write them; no member has a default, so DEFAULTS_ONLY and SKIP
  /// leave them). Nested records take the same mode; sequences start empty.
  explicit CancelGoal_Response_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (init == rosidl_runtime_cpp::MessageInitialization::ALL ||
      init == rosidl_runtime_cpp::MessageInitialization::ZERO)
    {
      return_code = 0;
    }
  }

  using _return_code_type = int8_t;
  /// One of the ERROR_ constants.
  _return_code_type return_code;
  using _goals_canceling_type = std::vector<action_msgs::msg::GoalInfo_<ContainerAllocator>,
      typename std::allocator_traits<ContainerAllocator>::template rebind_alloc<
        action_msgs::msg::GoalInfo_<ContainerAllocator>>>;
  /// The goals that are now being canceled (any number).
  _goals_canceling_type goals_canceling;

  /// The request was accepted.
  static constexpr int8_t ERROR_NONE = 0;
  /// The server rejected the request.
  static constexpr int8_t ERROR_REJECTED = 1;
  /// The named goal is not known to the server.
  static constexpr int8_t ERROR_UNKNOWN_GOAL_ID = 2;
  /// The named goal has already finished.
  static constexpr int8_t ERROR_GOAL_TERMINATED = 3;

  /// Whether every member equals the other record's.
  bool operator==(const CancelGoal_Response_ & other) const
  {
    return return_code == other.return_code && goals_canceling == other.goals_canceling;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const CancelGoal_Response_ & other) const
  {
    return !(*this == other);
  }

  /// Set `return_code` to `value`; returns this record, so that setters chain.
  Type & set__return_code(const _return_code_type & value)
  {
    this->return_code = value;
    return *this;
  }

  /// Set `goals_canceling` to `value`; returns this record, so that setters chain.
  Type & set__goals_canceling(const _goals_canceling_type & value)
  {
    this->goals_canceling = value;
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

using CancelGoal_Response = CancelGoal_Response_<std::allocator<void>>;

/// The service action_msgs/srv/CancelGoal: a plain type that pairs its
/// request with its response.
struct CancelGoal
{
  /// The request record.
  using Request = CancelGoal_Request;
  /// The response record.
  using Response = CancelGoal_Response;
};

}  // namespace srv
}  // namespace action_msgs

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__STRUCT_HPP_
