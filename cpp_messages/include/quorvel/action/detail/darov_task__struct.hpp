/// \file
/// C++ records of the action quorvel/action/DarovTask: its eight message
/// types, one class template each over the container allocator (with an
/// alias for std::allocator<void>), and its two services.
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
  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_Goal_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (detail::writes_members(init)) {
      uuid = "";
      toilet_status = "";
    }
  }

  /// Identifier of the task, as text.
  detail::String<ContainerAllocator> uuid;
  /// Status text of the toilet that the task concerns.
  detail::String<ContainerAllocator> toilet_status;
  /// Transform from the arm frame to the world frame, as a flat list (any length).
  detail::Vector<ContainerAllocator, float> arm2world_transform;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_Goal_ & other) const
  {
    return uuid == other.uuid && toilet_status == other.toilet_status &&
           arm2world_transform == other.arm2world_transform;
  }
};

/// The result of a DarovTask: how the task ended.
template<class ContainerAllocator>
struct DarovTask_Result_
{
  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_Result_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (detail::writes_members(init)) {
      status = 0;
      errmsg = "";
    }
  }

  /// Outcome code of the task (the package defines no values).
  int32_t status;
  /// Error message text.
  detail::String<ContainerAllocator> errmsg;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_Result_ & other) const
  {
    return status == other.status && errmsg == other.errmsg;
  }
};

/// The feedback of a DarovTask: how far the running task has come.
template<class ContainerAllocator>
struct DarovTask_Feedback_
{
  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_Feedback_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (detail::writes_members(init)) {
      run_stage = 0;
    }
  }

  /// Stage that the running task has reached (the package defines no values).
  int32_t run_stage;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_Feedback_ & other) const
  {
    return run_stage == other.run_stage;
  }
};

/// The request of the action's goal service DarovTask_SendGoal.
template<class ContainerAllocator>
struct DarovTask_SendGoal_Request_
{
  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_SendGoal_Request_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_id(init), goal(init)
  {
  }

  /// Identifier under which the client sends the goal.
  unique_identifier_msgs::msg::UUID_<ContainerAllocator> goal_id;
  /// The goal itself.
  DarovTask_Goal_<ContainerAllocator> goal;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_SendGoal_Request_ & other) const
  {
    return goal_id == other.goal_id && goal == other.goal;
  }
};

/// The response of the action's goal service DarovTask_SendGoal.
template<class ContainerAllocator>
struct DarovTask_SendGoal_Response_
{
  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_SendGoal_Response_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : stamp(init)
  {
    if (detail::writes_members(init)) {
      accepted = false;
    }
  }

  /// Whether the server accepted the goal.
  bool accepted;
  /// When the server accepted the goal.
  builtin_interfaces::msg::Time_<ContainerAllocator> stamp;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_SendGoal_Response_ & other) const
  {
    return accepted == other.accepted && stamp == other.stamp;
  }
};

/// The request of the action's result service DarovTask_GetResult.
template<class ContainerAllocator>
struct DarovTask_GetResult_Request_
{
  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_GetResult_Request_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_id(init)
  {
  }

  /// Identifier of the goal whose result is asked for.
  unique_identifier_msgs::msg::UUID_<ContainerAllocator> goal_id;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_GetResult_Request_ & other) const
  {
    return goal_id == other.goal_id;
  }
};

/// The response of the action's result service DarovTask_GetResult.
template<class ContainerAllocator>
struct DarovTask_GetResult_Response_
{
  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_GetResult_Response_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : result(init)
  {
    if (detail::writes_members(init)) {
      status = 0;
    }
  }

  /// Final status of the goal, a goal status code of action_msgs/GoalStatus.
  int8_t status;
  /// The result of the task.
  DarovTask_Result_<ContainerAllocator> result;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_GetResult_Response_ & other) const
  {
    return status == other.status && result == other.result;
  }
};

/// The message of the action's feedback topic.
template<class ContainerAllocator>
struct DarovTask_FeedbackMessage_
{
  /// Construct the record; `init` says whether numbers, flags and texts are written.
  explicit DarovTask_FeedbackMessage_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_id(init), feedback(init)
  {
  }

  /// Identifier of the goal that the feedback is about.
  unique_identifier_msgs::msg::UUID_<ContainerAllocator> goal_id;
  /// The feedback itself.
  DarovTask_Feedback_<ContainerAllocator> feedback;

  /// Whether every member equals the other record's.
  bool operator==(const DarovTask_FeedbackMessage_ & other) const
  {
    return goal_id == other.goal_id && feedback == other.feedback;
  }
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

}  // namespace action
}  // namespace quorvel

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__STRUCT_HPP_
