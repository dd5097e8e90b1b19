// The builder of action_msgs/msg/GoalInfo (quorvel's stand-in):
// action_msgs::build<action_msgs::msg::GoalInfo>().goal_id(id).stamp(time)
// gives the record, the values moved in (copied when a kept step is reused).
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_INFO__BUILDER_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_INFO__BUILDER_HPP_

#include <utility>

#include "action_msgs/msg/detail/goal_info__struct.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace action_msgs
{
namespace msg
{
namespace builder
{

// The last step of GoalInfo: sets `stamp` and gives the record.
class Init_GoalInfo_stamp
{
public:
  explicit Init_GoalInfo_stamp(::action_msgs::msg::GoalInfo msg)
  : msg_(std::move(msg))
  {
  }

  // Sets `stamp`, moving the record on.
  ::action_msgs::msg::GoalInfo stamp(::action_msgs::msg::GoalInfo::_stamp_type arg) &&
  {
    msg_.stamp = std::move(arg);
    return std::move(msg_);
  }

  // Sets `stamp` on a copy of the record: this step stays usable.
  ::action_msgs::msg::GoalInfo stamp(::action_msgs::msg::GoalInfo::_stamp_type arg) const &
  {
    return Init_GoalInfo_stamp(*this).stamp(std::move(arg));
  }

private:
  ::action_msgs::msg::GoalInfo msg_;
};

// The first step of GoalInfo: sets `goal_id`.
class Init_GoalInfo_goal_id
{
public:
  // Every member is set by the chain: the record skips its own initialisation.
  Init_GoalInfo_goal_id()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  // Sets `goal_id`, moving the record on.
  Init_GoalInfo_stamp goal_id(::action_msgs::msg::GoalInfo::_goal_id_type arg) &&
  {
    msg_.goal_id = std::move(arg);
    return Init_GoalInfo_stamp(std::move(msg_));
  }

  // Sets `goal_id` on a copy of the record: this step stays usable.
  Init_GoalInfo_stamp goal_id(::action_msgs::msg::GoalInfo::_goal_id_type arg) const &
  {
    return Init_GoalInfo_goal_id(*this).goal_id(std::move(arg));
  }

private:
  ::action_msgs::msg::GoalInfo msg_;
};

}  // namespace builder
}  // namespace msg

template<typename MessageType>
auto build();

template<>
inline auto build<::action_msgs::msg::GoalInfo>()
{
  return ::action_msgs::msg::builder::Init_GoalInfo_goal_id();
}

}  // namespace action_msgs

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_INFO__BUILDER_HPP_
