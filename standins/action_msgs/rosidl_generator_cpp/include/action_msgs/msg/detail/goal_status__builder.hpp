// The builder of action_msgs/msg/GoalStatus (quorvel's stand-in):
// action_msgs::build<action_msgs::msg::GoalStatus>().goal_info(info).status(code)
// gives the record, the values moved in (copied when a kept step is reused).
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__BUILDER_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__BUILDER_HPP_

#include <utility>

#include "action_msgs/msg/detail/goal_status__struct.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace action_msgs
{
namespace msg
{
namespace builder
{

// The last step of GoalStatus: sets `status` and gives the record.
class Init_GoalStatus_status
{
public:
  explicit Init_GoalStatus_status(::action_msgs::msg::GoalStatus msg)
  : msg_(std::move(msg))
  {
  }

  // Sets `status`, moving the record on.
  ::action_msgs::msg::GoalStatus status(::action_msgs::msg::GoalStatus::_status_type arg) &&
  {
    msg_.status = std::move(arg);
    return std::move(msg_);
  }

  // Sets `status` on a copy of the record: this step stays usable.
  ::action_msgs::msg::GoalStatus status(::action_msgs::msg::GoalStatus::_status_type arg) const &
  {
    return Init_GoalStatus_status(*this).status(std::move(arg));
  }

private:
  ::action_msgs::msg::GoalStatus msg_;
};

// The first step of GoalStatus: sets `goal_info`.
class Init_GoalStatus_goal_info
{
public:
  // Every member is set by the chain: the record skips its own initialisation.
  Init_GoalStatus_goal_info()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  // Sets `goal_info`, moving the record on.
  Init_GoalStatus_status goal_info(::action_msgs::msg::GoalStatus::_goal_info_type arg) &&
  {
    msg_.goal_info = std::move(arg);
    return Init_GoalStatus_status(std::move(msg_));
  }

  // Sets `goal_info` on a copy of the record: this step stays usable.
  Init_GoalStatus_status goal_info(::action_msgs::msg::GoalStatus::_goal_info_type arg) const &
  {
    return Init_GoalStatus_goal_info(*this).goal_info(std::move(arg));
  }

private:
  ::action_msgs::msg::GoalStatus msg_;
};

}  // namespace builder
}  // namespace msg

template<typename MessageType>
auto build();

template<>
inline auto build<::action_msgs::msg::GoalStatus>()
{
  return ::action_msgs::msg::builder::Init_GoalStatus_goal_info();
}

}  // namespace action_msgs

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__BUILDER_HPP_
