// The C++ message action_msgs/msg/GoalStatus (quorvel's stand-in):
// its record(s), builder(s) and traits.
#ifndef ACTION_MSGS__MSG__GOAL_STATUS_HPP_
#define ACTION_MSGS__MSG__GOAL_STATUS_HPP_

#include "action_msgs/msg/detail/goal_status__builder.hpp"
#include "action_msgs/msg/detail/goal_status__struct.hpp"
#include "action_msgs/msg/detail/goal_status__traits.hpp"
#include "action_msgs/msg/detail/goal_status__type_support.hpp"

#endif  // ACTION_MSGS__MSG__GOAL_STATUS_HPP_
