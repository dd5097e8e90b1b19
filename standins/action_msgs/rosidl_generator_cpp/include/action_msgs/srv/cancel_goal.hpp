// The C++ service action_msgs/srv/CancelGoal (quorvel's stand-in):
// its record(s), builder(s) and traits.
#ifndef ACTION_MSGS__SRV__CANCEL_GOAL_HPP_
#define ACTION_MSGS__SRV__CANCEL_GOAL_HPP_

#include "action_msgs/srv/detail/cancel_goal__builder.hpp"
#include "action_msgs/srv/detail/cancel_goal__struct.hpp"
#include "action_msgs/srv/detail/cancel_goal__traits.hpp"
#include "action_msgs/srv/detail/cancel_goal__type_support.hpp"

#endif  // ACTION_MSGS__SRV__CANCEL_GOAL_HPP_
