// Goal status codes of action_msgs/msg/GoalStatus (quorvel's stand-in holds
// only the codes).
#ifndef ACTION_MSGS__MSG__GOAL_STATUS_H_
#define ACTION_MSGS__MSG__GOAL_STATUS_H_

enum
{
  action_msgs__msg__GoalStatus__STATUS_UNKNOWN = 0,
  action_msgs__msg__GoalStatus__STATUS_ACCEPTED = 1,
  action_msgs__msg__GoalStatus__STATUS_EXECUTING = 2,
  action_msgs__msg__GoalStatus__STATUS_CANCELING = 3,
  action_msgs__msg__GoalStatus__STATUS_SUCCEEDED = 4,
  action_msgs__msg__GoalStatus__STATUS_CANCELED = 5,
  action_msgs__msg__GoalStatus__STATUS_ABORTED = 6
};

#endif  // ACTION_MSGS__MSG__GOAL_STATUS_H_
