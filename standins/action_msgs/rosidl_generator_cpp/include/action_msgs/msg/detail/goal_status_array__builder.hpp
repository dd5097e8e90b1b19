// The builder of action_msgs/msg/GoalStatusArray (quorvel's stand-in):
// action_msgs::build<action_msgs::msg::GoalStatusArray>().status_list(list)
// gives the record, the list moved in (copied when a kept step is reused).
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__BUILDER_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__BUILDER_HPP_

#include <utility>

#include "action_msgs/msg/detail/goal_status_array__struct.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace action_msgs
{
namespace msg
{
namespace builder
{

// The one step of GoalStatusArray: sets `status_list` and gives the record.
class Init_GoalStatusArray_status_list
{
public:
  // Every member is set by the chain: the record skips its own initialisation.
  Init_GoalStatusArray_status_list()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  // Sets `status_list`, moving the record on.
  ::action_msgs::msg::GoalStatusArray status_list(
    ::action_msgs::msg::GoalStatusArray::_status_list_type arg) &&
  {
    msg_.status_list = std::move(arg);
    return std::move(msg_);
  }

  // Sets `status_list` on a copy of the record: this step stays usable.
  ::action_msgs::msg::GoalStatusArray status_list(
    ::action_msgs::msg::GoalStatusArray::_status_list_type arg) const &
  {
    return Init_GoalStatusArray_status_list(*this).status_list(std::move(arg));
  }

private:
  ::action_msgs::msg::GoalStatusArray msg_;
};

}  // namespace builder
}  // namespace msg

template<typename MessageType>
auto build();

template<>
inline auto build<::action_msgs::msg::GoalStatusArray>()
{
  return ::action_msgs::msg::builder::Init_GoalStatusArray_status_list();
}

}  // namespace action_msgs

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__BUILDER_HPP_
