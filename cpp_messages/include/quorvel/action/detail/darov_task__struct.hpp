/// \file
/// C++ records of the action quorvel/action/DarovTask: its eight message
/// types, one class template each over the container allocator (with an
/// alias for std::allocator<void>), and its two services.
///
/// Each record also has what ROS 2 C++ users expect of a message: the alias
/// `Type`, a `_<member>_type` alias and a chaining setter `set__<member>()`
/// per member, `operator!=`, and the pointer aliases (`SharedPtr`,
/// `ConstSharedPtr`, `UniquePtr`, `UniquePtrWithDeleter<Deleter>`, ...).
///
/// Texts and the sequence start empty in every initialisation mode: their
/// constructors allocate nothing. Nested records are constructed with the
/// same mode. Equality compares every member; the type supports do not use it.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__STRUCT_HPP_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__STRUCT_HPP_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "action_msgs/msg/detail/goal_status_array__struct.hpp"
#include "action_msgs/srv/detail/cancel_goal__struct.hpp"
#include "builtin_interfaces/msg/detail/time__struct.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__struct.hpp"

namespace quorvel
{
namespace action
{

namespace detail
{

/// A text member, its storage from ContainerAllocator.
template<class ContainerAllocator>
using String = std::basic_string<char, std::char_traits<char>,
    typename std::allocator_traits<ContainerAllocator>::template rebind_alloc<char>>;

/// A sequence member, its storage from ContainerAllocator.
template<class ContainerAllocator, class Element>
using Vector = std::vector<Element,
    typename std::allocator_traits<ContainerAllocator>::template rebind_alloc<Element>>;

/// Whether a constructor writes its scalar and text members: ALL and ZERO
/// do; SKIP and DEFAULTS_ONLY leave the storage as it was (no field has a
/// default value, so DEFAULTS_ONLY has nothing to write).
constexpr bool writes_members(rosidl_runtime_cpp::MessageInitialization init)
{
  return init == rosidl_runtime_cpp::MessageInitialization::ALL ||
         init == rosidl_runtime_cpp::MessageInitialization::ZERO;
}

}  // namespace detail

/// The goal of a DarovTask: a trash-handling task handed to the robot.
template<class ContainerAllocator>
struct DarovTask_Goal_
{
  /// This record type, as ROS 2 messages name it.
  using Type = DarovTask_Goal_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_Goal_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (detail::writes_members(init)) {
      uuid = "";
      toilet_status = "";
    }
  }

  using _uuid_type = detail::String<ContainerAllocator>;
  /// Identifier of the task, as text.
  _uuid_type uuid;
  using _toilet_status_type = detail::String<ContainerAllocator>;
  /// Status text of the toilet that the task concerns.
  _toilet_status_type toilet_status;
  using _arm2world_transform_type = detail::Vector<ContainerAllocator, float>;
  /// Transform from the arm frame to the world frame, as a flat list (any length).
  _arm2world_transform_type arm2world_transform;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_Goal_ & other) const
  {
    return uuid == other.uuid && toilet_status == other.toilet_status &&
           arm2world_transform == other.arm2world_transform;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const DarovTask_Goal_ & other) const
  {
    return !(*this == other);
  }

  /// Set `uuid` to `value`; returns this record, so that setters chain.
  Type & set__uuid(const _uuid_type & value)
  {
    this->uuid = value;
    return *this;
  }

  /// Set `toilet_status` to `value`; returns this record, so that setters chain.
  Type & set__toilet_status(const _toilet_status_type & value)
  {
    this->toilet_status = value;
    return *this;
  }

  /// Set `arm2world_transform` to `value`; returns this record, so that setters chain.
  Type & set__arm2world_transform(const _arm2world_transform_type & value)
  {
    this->arm2world_transform = value;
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

/// The result of a DarovTask: how the task ended.
template<class ContainerAllocator>
struct DarovTask_Result_
{
  /// This record type, as ROS 2 messages name it.
  using Type = DarovTask_Result_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_Result_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (detail::writes_members(init)) {
      status = 0;
      errmsg = "";
    }
  }

  using _status_type = int32_t;
  /// Outcome code of the task (the package defines no values).
  _status_type status;
  using _errmsg_type = detail::String<ContainerAllocator>;
  /// Error message text.
  _errmsg_type errmsg;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_Result_ & other) const
  {
    return status == other.status && errmsg == other.errmsg;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const DarovTask_Result_ & other) const
  {
    return !(*this == other);
  }

  /// Set `status` to `value`; returns this record, so that setters chain.
  Type & set__status(const _status_type & value)
  {
    this->status = value;
    return *this;
  }

  /// Set `errmsg` to `value`; returns this record, so that setters chain.
  Type & set__errmsg(const _errmsg_type & value)
  {
    this->errmsg = value;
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

/// The feedback of a DarovTask: how far the running task has come.
template<class ContainerAllocator>
struct DarovTask_Feedback_
{
  /// This record type, as ROS 2 messages name it.
  using Type = DarovTask_Feedback_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_Feedback_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (detail::writes_members(init)) {
      run_stage = 0;
    }
  }

  using _run_stage_type = int32_t;
  /// Stage that the running task has reached (the package defines no values).
  _run_stage_type run_stage;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_Feedback_ & other) const
  {
    return run_stage == other.run_stage;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const DarovTask_Feedback_ & other) const
  {
    return !(*this == other);
  }

  /// Set `run_stage` to `value`; returns this record, so that setters chain.
  Type & set__run_stage(const _run_stage_type & value)
  {
    this->run_stage = value;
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

/// The request of the action's goal service DarovTask_SendGoal.
template<class ContainerAllocator>
struct DarovTask_SendGoal_Request_
{
  /// This record type, as ROS 2 messages name it.
  using Type = DarovTask_SendGoal_Request_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_SendGoal_Request_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_id(init), goal(init)
  {
  }

  using _goal_id_type = unique_identifier_msgs::msg::UUID_<ContainerAllocator>;
  /// Identifier under which the client sends the goal.
  _goal_id_type goal_id;
  using _goal_type = DarovTask_Goal_<ContainerAllocator>;
  /// The goal itself.
  _goal_type goal;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_SendGoal_Request_ & other) const
  {
    return goal_id == other.goal_id && goal == other.goal;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const DarovTask_SendGoal_Request_ & other) const
  {
    return !(*this == other);
  }

  /// Set `goal_id` to `value`; returns this record, so that setters chain.
  Type & set__goal_id(const _goal_id_type & value)
  {
    this->goal_id = value;
    return *this;
  }

  /// Set `goal` to `value`; returns this record, so that setters chain.
  Type & set__goal(const _goal_type & value)
  {
    this->goal = value;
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

/// The response of the action's goal service DarovTask_SendGoal.
template<class ContainerAllocator>
struct DarovTask_SendGoal_Response_
{
  /// This record type, as ROS 2 messages name it.
  using Type = DarovTask_SendGoal_Response_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_SendGoal_Response_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : stamp(init)
  {
    if (detail::writes_members(init)) {
      accepted = false;
    }
  }

  using _accepted_type = bool;
  /// Whether the server accepted the goal.
  _accepted_type accepted;
  using _stamp_type = builtin_interfaces::msg::Time_<ContainerAllocator>;
  /// When the server accepted the goal.
  _stamp_type stamp;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_SendGoal_Response_ & other) const
  {
    return accepted == other.accepted && stamp == other.stamp;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const DarovTask_SendGoal_Response_ & other) const
  {
    return !(*this == other);
  }

  /// Set `accepted` to `value`; returns this record, so that setters chain.
  Type & set__accepted(const _accepted_type & value)
  {
    this->accepted = value;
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

/// The request of the action's result service DarovTask_GetResult.
template<class ContainerAllocator>
struct DarovTask_GetResult_Request_
{
  /// This record type, as ROS 2 messages name it.
  using Type = DarovTask_GetResult_Request_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_GetResult_Request_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_id(init)
  {
  }

  using _goal_id_type = unique_identifier_msgs::msg::UUID_<ContainerAllocator>;
  /// Identifier of the goal whose result is asked for.
  _goal_id_type goal_id;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_GetResult_Request_ & other) const
  {
    return goal_id == other.goal_id;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const DarovTask_GetResult_Request_ & other) const
  {
    return !(*this == other);
  }

  /// Set `goal_id` to `value`; returns this record, so that setters chain.
  Type & set__goal_id(const _goal_id_type & value)
  {
    this->goal_id = value;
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

/// The response of the action's result service DarovTask_GetResult.
template<class ContainerAllocator>
struct DarovTask_GetResult_Response_
{
  /// This record type, as ROS 2 messages name it.
  using Type = DarovTask_GetResult_Response_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_GetResult_Response_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : result(init)
  {
    if (detail::writes_members(init)) {
      status = 0;
    }
  }

  using _status_type = int8_t;
  /// Final status of the goal, a goal status code of action_msgs/GoalStatus.
  _status_type status;
  using _result_type = DarovTask_Result_<ContainerAllocator>;
  /// The result of the task.
  _result_type result;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_GetResult_Response_ & other) const
  {
    return status == other.status && result == other.result;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const DarovTask_GetResult_Response_ & other) const
  {
    return !(*this == other);
  }

  /// Set `status` to `value`; returns this record, so that setters chain.
  Type & set__status(const _status_type & value)
  {
    this->status = value;
    return *this;
  }

  /// Set `result` to `value`; returns this record, so that setters chain.
  Type & set__result(const _result_type & value)
  {
    this->result = value;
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

/// The message of the action's feedback topic.
template<class ContainerAllocator>
struct DarovTask_FeedbackMessage_
{
  /// This record type, as ROS 2 messages name it.
  using Type = DarovTask_FeedbackMessage_<ContainerAllocator>;

  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_FeedbackMessage_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_id(init), feedback(init)
  {
  }

  using _goal_id_type = unique_identifier_msgs::msg::UUID_<ContainerAllocator>;
  /// Identifier of the goal that the feedback is about.
  _goal_id_type goal_id;
  using _feedback_type = DarovTask_Feedback_<ContainerAllocator>;
  /// The feedback itself.
  _feedback_type feedback;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_FeedbackMessage_ & other) const
  {
    return goal_id == other.goal_id && feedback == other.feedback;
  }

  /// Whether some member differs from the other record's: the negation of ==.
  bool operator!=(const DarovTask_FeedbackMessage_ & other) const
  {
    return !(*this == other);
  }

  /// Set `goal_id` to `value`; returns this record, so that setters chain.
  Type & set__goal_id(const _goal_id_type & value)
  {
    this->goal_id = value;
    return *this;
  }

  /// Set `feedback` to `value`; returns this record, so that setters chain.
  Type & set__feedback(const _feedback_type & value)
  {
    this->feedback = value;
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

/// The records with the standard allocator.
using DarovTask_Goal = DarovTask_Goal_<std::allocator<void>>;
using DarovTask_Result = DarovTask_Result_<std::allocator<void>>;
using DarovTask_Feedback = DarovTask_Feedback_<std::allocator<void>>;
using DarovTask_SendGoal_Request = DarovTask_SendGoal_Request_<std::allocator<void>>;
using DarovTask_SendGoal_Response = DarovTask_SendGoal_Response_<std::allocator<void>>;
using DarovTask_GetResult_Request = DarovTask_GetResult_Request_<std::allocator<void>>;
using DarovTask_GetResult_Response = DarovTask_GetResult_Response_<std::allocator<void>>;
using DarovTask_FeedbackMessage = DarovTask_FeedbackMessage_<std::allocator<void>>;

/// The action's goal service: a plain type that pairs its request with its response.
struct DarovTask_SendGoal
{
  /// The request record.
  using Request = DarovTask_SendGoal_Request;
  /// The response record.
  using Response = DarovTask_SendGoal_Response;
};

/// The action's result service: a plain type that pairs its request with its response.
struct DarovTask_GetResult
{
  /// The request record.
  using Request = DarovTask_GetResult_Request;
  /// The response record.
  using Response = DarovTask_GetResult_Response;
};

/// The action quorvel/action/DarovTask: a plain type that names its goal,
/// result and feedback records and, in Impl, the services and topic
/// messages an action client and server exchange.
struct DarovTask
{
  /// What a client asks for.
  using Goal = DarovTask_Goal;
  /// What the server answers when the goal ends.
  using Result = DarovTask_Result;
  /// What the server reports while the goal runs.
  using Feedback = DarovTask_Feedback;

  /// The services and messages of the action's protocol.
  struct Impl
  {
    /// Sends a goal; answers whether it was accepted.
    using SendGoalService = DarovTask_SendGoal;
    /// Asks for a goal's result.
    using GetResultService = DarovTask_GetResult;
    /// Cancels goals (action_msgs' service, shared by every action).
    using CancelGoalService = action_msgs::srv::CancelGoal;
    /// A feedback record with the goal it belongs to.
    using FeedbackMessage = DarovTask_FeedbackMessage;
    /// The statuses of the server's goals (action_msgs' message).
    using GoalStatusMessage = action_msgs::msg::GoalStatusArray;
  };
};

}  // namespace action
}  // namespace quorvel

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__STRUCT_HPP_
