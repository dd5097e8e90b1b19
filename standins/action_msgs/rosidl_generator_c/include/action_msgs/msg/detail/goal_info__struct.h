// The C record of action_msgs/msg/GoalInfo (quorvel's stand-in, laid out
// as ROS 2 Humble's): which goal, and when it was accepted.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_INFO__STRUCT_H_
#define ACTION_MSGS__MSG__DETAIL__GOAL_INFO__STRUCT_H_

#include <stddef.h>
#include <stdint.h>

#include "builtin_interfaces/msg/detail/time__struct.h"
#include "unique_identifier_msgs/msg/detail/uuid__struct.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct action_msgs__msg__GoalInfo
{
  /// The goal's identifier.
  unique_identifier_msgs__msg__UUID goal_id;
  /// When the server accepted the goal.
  builtin_interfaces__msg__Time stamp;
} action_msgs__msg__GoalInfo;

typedef struct action_msgs__msg__GoalInfo__Sequence
{
  action_msgs__msg__GoalInfo * data;
  size_t size;
  size_t capacity;
} action_msgs__msg__GoalInfo__Sequence;

#ifdef __cplusplus
}
#endif

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_INFO__STRUCT_H_
