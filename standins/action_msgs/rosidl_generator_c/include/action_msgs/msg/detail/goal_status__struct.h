// The C record of action_msgs/msg/GoalStatus (quorvel's stand-in, laid out
// as ROS 2 Humble's): a goal and the state it is in, with the state codes.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__STRUCT_H_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__STRUCT_H_

#include <stddef.h>
#include <stdint.h>

#include "action_msgs/msg/detail/goal_info__struct.h"

#ifdef __cplusplus
extern "C" {
#endif

/// The values of action_msgs__msg__GoalStatus.status.
enum
{
  /// The state is not known (the goal may be unknown to the server).
  action_msgs__msg__GoalStatus__STATUS_UNKNOWN = 0,
  /// Accepted, waiting to be executed.
  action_msgs__msg__GoalStatus__STATUS_ACCEPTED = 1,
  /// Being executed.
  action_msgs__msg__GoalStatus__STATUS_EXECUTING = 2,
  /// Asked to cancel, the server has accepted the request.
  action_msgs__msg__GoalStatus__STATUS_CANCELING = 3,
  /// Finished, successfully.
  action_msgs__msg__GoalStatus__STATUS_SUCCEEDED = 4,
  /// Finished by being canceled.
  action_msgs__msg__GoalStatus__STATUS_CANCELED = 5,
  /// Finished, the server gave up on it.
  action_msgs__msg__GoalStatus__STATUS_ABORTED = 6
};

typedef struct action_msgs__msg__GoalStatus
{
  /// Which goal.
  action_msgs__msg__GoalInfo goal_info;
  /// Its state: one of the STATUS_ codes above.
  int8_t status;
} action_msgs__msg__GoalStatus;

typedef struct action_msgs__msg__GoalStatus__Sequence
{
  action_msgs__msg__GoalStatus * data;
  size_t size;
  size_t capacity;
} action_msgs__msg__GoalStatus__Sequence;

#ifdef __cplusplus
}
#endif

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__STRUCT_H_
