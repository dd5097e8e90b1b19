// C++ records of the action quorvel/action/DarovTask: its eight message
// types, one class template each over the container allocator, and its two
// services.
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

template<class ContainerAllocator>
using String = std::basic_string<char, std::char_traits<char>,
    typename std::allocator_traits<ContainerAllocator>::template rebind_alloc<char>>;

template<class ContainerAllocator, class Element>
using Vector = std::vector<Element,
    typename std::allocator_traits<ContainerAllocator>::template rebind_alloc<Element>>;

// Whether a constructor writes its scalar and text members: ALL and ZERO
// do; SKIP and DEFAULTS_ONLY leave the storage as it was (no field has a
// default value, so DEFAULTS_ONLY has nothing to write).
constexpr bool writes_members(rosidl_runtime_cpp::MessageInitialization init)
{
  return init == rosidl_runtime_cpp::MessageInitialization::ALL ||
         init == rosidl_runtime_cpp::MessageInitialization::ZERO;
}

}  // namespace detail

// Texts and the sequence start empty in every mode: their constructors
// allocate nothing. Nested records are constructed with the same mode.
// Equality compares every member; the type supports do not use it.

template<class ContainerAllocator>
struct DarovTask_Goal_
{
  explicit DarovTask_Goal_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (detail::writes_members(init)) {
      uuid = "";
      toilet_status = "";
    }
  }

  detail::String<ContainerAllocator> uuid;
  detail::String<ContainerAllocator> toilet_status;
  detail::Vector<ContainerAllocator, float> arm2world_transform;

  bool operator==(const DarovTask_Goal_ & other) const
  {
    return uuid == other.uuid && toilet_status == other.toilet_status &&
           arm2world_transform == other.arm2world_transform;
  }
};

template<class ContainerAllocator>
struct DarovTask_Result_
{
  explicit DarovTask_Result_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (detail::writes_members(init)) {
      status = 0;
      errmsg = "";
    }
  }

  int32_t status;
  detail::String<ContainerAllocator> errmsg;

  bool operator==(const DarovTask_Result_ & other) const
  {
    return status == other.status && errmsg == other.errmsg;
  }
};

template<class ContainerAllocator>
struct DarovTask_Feedback_
{
  explicit DarovTask_Feedback_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (detail::writes_members(init)) {
      run_stage = 0;
    }
  }

  int32_t run_stage;

  bool operator==(const DarovTask_Feedback_ & other) const
  {
    return run_stage == other.run_stage;
  }
};

template<class ContainerAllocator>
struct DarovTask_SendGoal_Request_
{
  explicit DarovTask_SendGoal_Request_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_id(init), goal(init)
  {
  }

  unique_identifier_msgs::msg::UUID_<ContainerAllocator> goal_id;
  DarovTask_Goal_<ContainerAllocator> goal;

  bool operator==(const DarovTask_SendGoal_Request_ & other) const
  {
    return goal_id == other.goal_id && goal == other.goal;
  }
};

template<class ContainerAllocator>
struct DarovTask_SendGoal_Response_
{
  explicit DarovTask_SendGoal_Response_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : stamp(init)
  {
    if (detail::writes_members(init)) {
      accepted = false;
    }
  }

  bool accepted;
  builtin_interfaces::msg::Time_<ContainerAllocator> stamp;

  bool operator==(const DarovTask_SendGoal_Response_ & other) const
  {
    return accepted == other.accepted && stamp == other.stamp;
  }
};

template<class ContainerAllocator>
struct DarovTask_GetResult_Request_
{
  explicit DarovTask_GetResult_Request_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_id(init)
  {
  }

  unique_identifier_msgs::msg::UUID_<ContainerAllocator> goal_id;

  bool operator==(const DarovTask_GetResult_Request_ & other) const
  {
    return goal_id == other.goal_id;
  }
};

template<class ContainerAllocator>
struct DarovTask_GetResult_Response_
{
  explicit DarovTask_GetResult_Response_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : result(init)
  {
    if (detail::writes_members(init)) {
      status = 0;
    }
  }

  // A goal status code of action_msgs/GoalStatus.
  int8_t status;
  DarovTask_Result_<ContainerAllocator> result;

  bool operator==(const DarovTask_GetResult_Response_ & other) const
  {
    return status == other.status && result == other.result;
  }
};

template<class ContainerAllocator>
struct DarovTask_FeedbackMessage_
{
  explicit DarovTask_FeedbackMessage_(
    rosidl_runtime_cpp::MessageInitialization init = rosidl_runtime_cpp::MessageInitialization::ALL)
  : goal_id(init), feedback(init)
  {
  }

  unique_identifier_msgs::msg::UUID_<ContainerAllocator> goal_id;
  DarovTask_Feedback_<ContainerAllocator> feedback;

  bool operator==(const DarovTask_FeedbackMessage_ & other) const
  {
    return goal_id == other.goal_id && feedback == other.feedback;
  }
};

using DarovTask_Goal = DarovTask_Goal_<std::allocator<void>>;
using DarovTask_Result = DarovTask_Result_<std::allocator<void>>;
using DarovTask_Feedback = DarovTask_Feedback_<std::allocator<void>>;
using DarovTask_SendGoal_Request = DarovTask_SendGoal_Request_<std::allocator<void>>;
using DarovTask_SendGoal_Response = DarovTask_SendGoal_Response_<std::allocator<void>>;
using DarovTask_GetResult_Request = DarovTask_GetResult_Request_<std::allocator<void>>;
using DarovTask_GetResult_Response = DarovTask_GetResult_Response_<std::allocator<void>>;
using DarovTask_FeedbackMessage = DarovTask_FeedbackMessage_<std::allocator<void>>;

// The services: plain types that pair a request with a response.
struct DarovTask_SendGoal
{
  using Request = DarovTask_SendGoal_Request;
  using Response = DarovTask_SendGoal_Response;
};

struct DarovTask_GetResult
{
  using Request = DarovTask_GetResult_Request;
  using Response = DarovTask_GetResult_Response;
};

}  // namespace action
}  // namespace quorvel

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__STRUCT_HPP_
