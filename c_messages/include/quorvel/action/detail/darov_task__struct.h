/// \file
/// The C records of the action quorvel/action/DarovTask: its eight message
/// types, each with a sequence record.
///
/// Members appear in declaration order, the order of the introspection rows
/// and of the items on the wire. A record owns the buffers of its text and
/// float-sequence members (directly or through nested records); the storage
/// of the record itself belongs to whoever provided it. The functions that
/// work on these records are declared in darov_task__functions.h.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__STRUCT_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__STRUCT_H_

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "builtin_interfaces/msg/detail/time__struct.h"
#include "rosidl_runtime_c/primitives_sequence.h"
#include "rosidl_runtime_c/string.h"
#include "unique_identifier_msgs/msg/detail/uuid__struct.h"

#ifdef __cplusplus
extern "C"
{
#endif

/// The goal of a DarovTask: a trash-handling task handed to the robot.
typedef struct quorvel__action__DarovTask_Goal
{
  /// Identifier of the task, as text.
  rosidl_runtime_c__String uuid;
  /// Status text of the toilet that the task concerns.
  rosidl_runtime_c__String toilet_status;
  /// Transform from the arm frame to the world frame, as a flat list (any length).
  rosidl_runtime_c__float__Sequence arm2world_transform;
} quorvel__action__DarovTask_Goal;

/// A growable array of quorvel__action__DarovTask_Goal records.
typedef struct quorvel__action__DarovTask_Goal__Sequence
{
  /// First element of one block of `capacity` records; null without a block.
  quorvel__action__DarovTask_Goal * data;
  /// Number of elements that make up the content, counted from the first.
  size_t size;
  /// Number of initialised records in the block; those from `size` on are spares.
  size_t capacity;
} quorvel__action__DarovTask_Goal__Sequence;

/// The result of a DarovTask: how the task ended.
typedef struct quorvel__action__DarovTask_Result
{
  /// Outcome code of the task (the package defines no values).
  int32_t status;
  /// Error message text.
  rosidl_runtime_c__String errmsg;
} quorvel__action__DarovTask_Result;

/// A growable array of quorvel__action__DarovTask_Result records.
typedef struct quorvel__action__DarovTask_Result__Sequence
{
  /// First element of one block of `capacity` records; null without a block.
  quorvel__action__DarovTask_Result * data;
  /// Number of elements that make up the content, counted from the first.
  size_t size;
  /// Number of initialised records in the block; those from `size` on are spares.
  size_t capacity;
} quorvel__action__DarovTask_Result__Sequence;

/// The feedback of a DarovTask: how far the running task has come.
typedef struct quorvel__action__DarovTask_Feedback
{
  /// Stage that the running task has reached (the package defines no values).
  int32_t run_stage;
} quorvel__action__DarovTask_Feedback;

/// A growable array of quorvel__action__DarovTask_Feedback records.
typedef struct quorvel__action__DarovTask_Feedback__Sequence
{
  /// First element of one block of `capacity` records; null without a block.
  quorvel__action__DarovTask_Feedback * data;
  /// Number of elements that make up the content, counted from the first.
  size_t size;
  /// Number of initialised records in the block; those from `size` on are spares.
  size_t capacity;
} quorvel__action__DarovTask_Feedback__Sequence;

/// The request of the action's goal service DarovTask_SendGoal.
typedef struct quorvel__action__DarovTask_SendGoal_Request
{
  /// Identifier under which the client sends the goal.
  unique_identifier_msgs__msg__UUID goal_id;
  /// The goal itself.
  quorvel__action__DarovTask_Goal goal;
} quorvel__action__DarovTask_SendGoal_Request;

/// A growable array of quorvel__action__DarovTask_SendGoal_Request records.
typedef struct quorvel__action__DarovTask_SendGoal_Request__Sequence
{
  /// First element of one block of `capacity` records; null without a block.
  quorvel__action__DarovTask_SendGoal_Request * data;
  /// Number of elements that make up the content, counted from the first.
  size_t size;
  /// Number of initialised records in the block; those from `size` on are spares.
  size_t capacity;
} quorvel__action__DarovTask_SendGoal_Request__Sequence;

/// The response of the action's goal service DarovTask_SendGoal.
typedef struct quorvel__action__DarovTask_SendGoal_Response
{
  /// Whether the server accepted the goal.
  bool accepted;
  /// When the server accepted the goal.
  builtin_interfaces__msg__Time stamp;
} quorvel__action__DarovTask_SendGoal_Response;

/// A growable array of quorvel__action__DarovTask_SendGoal_Response records.
typedef struct quorvel__action__DarovTask_SendGoal_Response__Sequence
{
  /// First element of one block of `capacity` records; null without a block.
  quorvel__action__DarovTask_SendGoal_Response * data;
  /// Number of elements that make up the content, counted from the first.
  size_t size;
  /// Number of initialised records in the block; those from `size` on are spares.
  size_t capacity;
} quorvel__action__DarovTask_SendGoal_Response__Sequence;

/// The request of the action's result service DarovTask_GetResult.
typedef struct quorvel__action__DarovTask_GetResult_Request
{
  /// Identifier of the goal whose result is asked for.
  unique_identifier_msgs__msg__UUID goal_id;
} quorvel__action__DarovTask_GetResult_Request;

/// A growable array of quorvel__action__DarovTask_GetResult_Request records.
typedef struct quorvel__action__DarovTask_GetResult_Request__Sequence
{
  /// First element of one block of `capacity` records; null without a block.
  quorvel__action__DarovTask_GetResult_Request * data;
  /// Number of elements that make up the content, counted from the first.
  size_t size;
  /// Number of initialised records in the block; those from `size` on are spares.
  size_t capacity;
} quorvel__action__DarovTask_GetResult_Request__Sequence;

/// The response of the action's result service DarovTask_GetResult.
typedef struct quorvel__action__DarovTask_GetResult_Response
{
  /// Final status of the goal, a goal status code of action_msgs/GoalStatus.
  int8_t status;
  /// The result of the task.
  quorvel__action__DarovTask_Result result;
} quorvel__action__DarovTask_GetResult_Response;

/// A growable array of quorvel__action__DarovTask_GetResult_Response records.
typedef struct quorvel__action__DarovTask_GetResult_Response__Sequence
{
  /// First element of one block of `capacity` records; null without a block.
  quorvel__action__DarovTask_GetResult_Response * data;
  /// Number of elements that make up the content, counted from the first.
  size_t size;
  /// Number of initialised records in the block; those from `size` on are spares.
  size_t capacity;
} quorvel__action__DarovTask_GetResult_Response__Sequence;

/// The message of the action's feedback topic.
typedef struct quorvel__action__DarovTask_FeedbackMessage
{
  /// Identifier of the goal that the feedback is about.
  unique_identifier_msgs__msg__UUID goal_id;
  /// The feedback itself.
  quorvel__action__DarovTask_Feedback feedback;
} quorvel__action__DarovTask_FeedbackMessage;

/// A growable array of quorvel__action__DarovTask_FeedbackMessage records.
typedef struct quorvel__action__DarovTask_FeedbackMessage__Sequence
{
  /// First element of one block of `capacity` records; null without a block.
  quorvel__action__DarovTask_FeedbackMessage * data;
  /// Number of elements that make up the content, counted from the first.
  size_t size;
  /// Number of initialised records in the block; those from `size` on are spares.
  size_t capacity;
} quorvel__action__DarovTask_FeedbackMessage__Sequence;

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__STRUCT_H_
