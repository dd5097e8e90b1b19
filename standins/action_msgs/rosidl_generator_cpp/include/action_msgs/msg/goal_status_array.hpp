// The C++ message action_msgs/msg/GoalStatusArray (quorvel's stand-in):
// its record(s), builder(s) and traits.
#ifndef ACTION_MSGS__MSG__GOAL_STATUS_ARRAY_HPP_
#define ACTION_MSGS__MSG__GOAL_STATUS_ARRAY_HPP_

#include "action_msgs/msg/detail/goal_status_array__builder.hpp"
#include "action_msgs/msg/detail/goal_status_array__struct.hpp"
#include "action_msgs/msg/detail/goal_status_array__traits.hpp"
#include "action_msgs/msg/detail/goal_status_array__type_support.hpp"

#endif  // ACTION_MSGS__MSG__GOAL_STATUS_ARRAY_HPP_
