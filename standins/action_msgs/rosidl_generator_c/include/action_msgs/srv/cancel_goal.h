// The C service action_msgs/srv/CancelGoal (quorvel's stand-in).
#ifndef ACTION_MSGS__SRV__CANCEL_GOAL_H_
#define ACTION_MSGS__SRV__CANCEL_GOAL_H_

#include "action_msgs/srv/detail/cancel_goal__struct.h"
#include "action_msgs/srv/detail/cancel_goal__functions.h"

#endif  // ACTION_MSGS__SRV__CANCEL_GOAL_H_
