// The builders of action_msgs/srv/CancelGoal's request and response
// (quorvel's stand-in), e.g.
// action_msgs::build<action_msgs::srv::CancelGoal_Response>().return_code(0).goals_canceling(infos)
// gives the record, the values moved in (copied when a kept step is reused).
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__BUILDER_HPP_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__BUILDER_HPP_

#include <utility>

#include "action_msgs/srv/detail/cancel_goal__struct.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace action_msgs
{
namespace srv
{
namespace builder
{

// The one step of CancelGoal_Request: sets `goal_info` and gives the record.
class Init_CancelGoal_Request_goal_info
{
public:
  // Every member is set by the chain: the record skips its own initialisation.
  Init_CancelGoal_Request_goal_info()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  // Sets `goal_info`, moving the record on.
  ::action_msgs::srv::CancelGoal_Request goal_info(
    ::action_msgs::srv::CancelGoal_Request::_goal_info_type arg) &&
  {
    msg_.goal_info = std::move(arg);
    return std::move(msg_);
  }

  // Sets `goal_info` on a copy of the record: this step stays usable.
  ::action_msgs::srv::CancelGoal_Request goal_info(
    ::action_msgs::srv::CancelGoal_Request::_goal_info_type arg) const &
  {
    return Init_CancelGoal_Request_goal_info(*this).goal_info(std::move(arg));
  }

private:
  ::action_msgs::srv::CancelGoal_Request msg_;
};

// The last step of CancelGoal_Response: sets `goals_canceling` and gives the record.
class Init_CancelGoal_Response_goals_canceling
{
public:
  explicit Init_CancelGoal_Response_goals_canceling(::action_msgs::srv::CancelGoal_Response msg)
  : msg_(std::move(msg))
  {
  }

  // Sets `goals_canceling`, moving the record on.
  ::action_msgs::srv::CancelGoal_Response goals_canceling(
    ::action_msgs::srv::CancelGoal_Response::_goals_canceling_type arg) &&
  {
    msg_.goals_canceling = std::move(arg);
    return std::move(msg_);
  }

  // Sets `goals_canceling` on a copy of the record: this step stays usable.
  ::action_msgs::srv::CancelGoal_Response goals_canceling(
    ::action_msgs::srv::CancelGoal_Response::_goals_canceling_type arg) const &
  {
    return Init_CancelGoal_Response_goals_canceling(*this).goals_canceling(std::move(arg));
  }

private:
  ::action_msgs::srv::CancelGoal_Response msg_;
};

// The first step of CancelGoal_Response: sets `return_code`.
class Init_CancelGoal_Response_return_code
{
public:
  // Every member is set by the chain: the record skips its own initialisation.
  Init_CancelGoal_Response_return_code()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  // Sets `return_code`, moving the record on.
  Init_CancelGoal_Response_goals_canceling return_code(
    ::action_msgs::srv::CancelGoal_Response::_return_code_type arg) &&
  {
    msg_.return_code = std::move(arg);
    return Init_CancelGoal_Response_goals_canceling(std::move(msg_));
  }

  // Sets `return_code` on a copy of the record: this step stays usable.
  Init_CancelGoal_Response_goals_canceling return_code(
    ::action_msgs::srv::CancelGoal_Response::_return_code_type arg) const &
  {
    return Init_CancelGoal_Response_return_code(*this).return_code(std::move(arg));
  }

private:
  ::action_msgs::srv::CancelGoal_Response msg_;
};

}  // namespace builder
}  // namespace srv

template<typename MessageType>
auto build();

template<>
inline auto build<::action_msgs::srv::CancelGoal_Request>()
{
  return ::action_msgs::srv::builder::Init_CancelGoal_Request_goal_info();
}

template<>
inline auto build<::action_msgs::srv::CancelGoal_Response>()
{
  return ::action_msgs::srv::builder::Init_CancelGoal_Response_return_code();
}

}  // namespace action_msgs

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__BUILDER_HPP_
