// The C record of action_msgs/msg/GoalStatusArray (quorvel's stand-in, laid
// out as ROS 2 Humble's): the states of an action server's goals.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__STRUCT_H_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__STRUCT_H_

#include <stddef.h>
#include <stdint.h>

#include "action_msgs/msg/detail/goal_status__struct.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct action_msgs__msg__GoalStatusArray
{
  /// One entry per goal the server tracks (any number).
  action_msgs__msg__GoalStatus__Sequence status_list;
} action_msgs__msg__GoalStatusArray;

typedef struct action_msgs__msg__GoalStatusArray__Sequence
{
  action_msgs__msg__GoalStatusArray * data;
  size_t size;
  size_t capacity;
} action_msgs__msg__GoalStatusArray__Sequence;

#ifdef __cplusplus
}
#endif

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__STRUCT_H_
