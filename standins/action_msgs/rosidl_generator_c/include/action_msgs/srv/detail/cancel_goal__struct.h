// The C records of action_msgs/srv/CancelGoal (quorvel's stand-in, laid out
// as ROS 2 Humble's): the request names the goals to cancel, the response
// says which goals are being canceled, with the response's return codes.
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__STRUCT_H_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__STRUCT_H_

#include <stddef.h>
#include <stdint.h>

#include "action_msgs/msg/detail/goal_info__struct.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct action_msgs__srv__CancelGoal_Request
{
  /// The goals to cancel: a zero goal_id means every goal, a zero stamp
  /// means no time limit (otherwise the goals accepted up to the stamp).
  action_msgs__msg__GoalInfo goal_info;
} action_msgs__srv__CancelGoal_Request;

typedef struct action_msgs__srv__CancelGoal_Request__Sequence
{
  action_msgs__srv__CancelGoal_Request * data;
  size_t size;
  size_t capacity;
} action_msgs__srv__CancelGoal_Request__Sequence;

/// The values of action_msgs__srv__CancelGoal_Response.return_code.
enum
{
  /// The request was accepted.
  action_msgs__srv__CancelGoal_Response__ERROR_NONE = 0,
  /// The server rejected the request.
  action_msgs__srv__CancelGoal_Response__ERROR_REJECTED = 1,
  /// The named goal is not known to the server.
  action_msgs__srv__CancelGoal_Response__ERROR_UNKNOWN_GOAL_ID = 2,
  /// The named goal has already finished.
  action_msgs__srv__CancelGoal_Response__ERROR_GOAL_TERMINATED = 3
};

typedef struct action_msgs__srv__CancelGoal_Response
{
  /// One of the ERROR_ codes above.
  int8_t return_code;
  /// The goals that are now being canceled (any number).
  action_msgs__msg__GoalInfo__Sequence goals_canceling;
} action_msgs__srv__CancelGoal_Response;

typedef struct action_msgs__srv__CancelGoal_Response__Sequence
{
  action_msgs__srv__CancelGoal_Response * data;
  size_t size;
  size_t capacity;
} action_msgs__srv__CancelGoal_Response__Sequence;

#ifdef __cplusplus
}
#endif

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__STRUCT_H_
