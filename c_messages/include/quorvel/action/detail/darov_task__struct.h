// C records of the action quorvel/action/DarovTask: its eight message types
// and a sequence record for each.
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
extern "C" {
#endif

// The members of each record, in declaration order, as
// FIELD(CONTEXT, member type, member name). Each list is the one place
// that names a record's members: the record below and the code that works
// on it member by member are both made from it.
#define quorvel__action__DarovTask_Goal__FIELDS(FIELD, CONTEXT) \
  FIELD(CONTEXT, rosidl_runtime_c__String, uuid) \
  FIELD(CONTEXT, rosidl_runtime_c__String, toilet_status) \
  FIELD(CONTEXT, rosidl_runtime_c__float__Sequence, arm2world_transform)

#define quorvel__action__DarovTask_Result__FIELDS(FIELD, CONTEXT) \
  FIELD(CONTEXT, int32_t, status) \
  FIELD(CONTEXT, rosidl_runtime_c__String, errmsg)

#define quorvel__action__DarovTask_Feedback__FIELDS(FIELD, CONTEXT) \
  FIELD(CONTEXT, int32_t, run_stage)

#define quorvel__action__DarovTask_SendGoal_Request__FIELDS(FIELD, CONTEXT) \
  FIELD(CONTEXT, unique_identifier_msgs__msg__UUID, goal_id) \
  FIELD(CONTEXT, quorvel__action__DarovTask_Goal, goal)

#define quorvel__action__DarovTask_SendGoal_Response__FIELDS(FIELD, CONTEXT) \
  FIELD(CONTEXT, bool, accepted) \
  FIELD(CONTEXT, builtin_interfaces__msg__Time, stamp)

#define quorvel__action__DarovTask_GetResult_Request__FIELDS(FIELD, CONTEXT) \
  FIELD(CONTEXT, unique_identifier_msgs__msg__UUID, goal_id)

#define quorvel__action__DarovTask_GetResult_Response__FIELDS(FIELD, CONTEXT) \
  FIELD(CONTEXT, int8_t, status) \
  FIELD(CONTEXT, quorvel__action__DarovTask_Result, result)

#define quorvel__action__DarovTask_FeedbackMessage__FIELDS(FIELD, CONTEXT) \
  FIELD(CONTEXT, unique_identifier_msgs__msg__UUID, goal_id) \
  FIELD(CONTEXT, quorvel__action__DarovTask_Feedback, feedback)

#define QUORVEL__C_RECORD_MEMBER(CONTEXT, TYPE, NAME) TYPE NAME;

// typedef struct RECORD { <members> } RECORD; and its sequence record
// RECORD__Sequence { RECORD * data; size_t size; size_t capacity; }.
#define QUORVEL__C_DEFINE_RECORD(RECORD) \
  typedef struct RECORD \
  { \
    RECORD ## __FIELDS(QUORVEL__C_RECORD_MEMBER, RECORD) \
  } RECORD; \
  typedef struct RECORD ## __Sequence \
  { \
    RECORD * data; \
    size_t size; \
    size_t capacity; \
  } RECORD ## __Sequence;

// Goal: uuid (string), toilet_status (string), arm2world_transform (float32[]).
QUORVEL__C_DEFINE_RECORD(quorvel__action__DarovTask_Goal)
// Result: status (int32), errmsg (string).
QUORVEL__C_DEFINE_RECORD(quorvel__action__DarovTask_Result)
// Feedback: run_stage (int32).
QUORVEL__C_DEFINE_RECORD(quorvel__action__DarovTask_Feedback)
// SendGoal request: goal_id (UUID), goal (DarovTask_Goal).
QUORVEL__C_DEFINE_RECORD(quorvel__action__DarovTask_SendGoal_Request)
// SendGoal response: accepted (bool), stamp (Time).
QUORVEL__C_DEFINE_RECORD(quorvel__action__DarovTask_SendGoal_Response)
// GetResult request: goal_id (UUID).
QUORVEL__C_DEFINE_RECORD(quorvel__action__DarovTask_GetResult_Request)
// GetResult response: status (int8, an action_msgs goal status), result (DarovTask_Result).
QUORVEL__C_DEFINE_RECORD(quorvel__action__DarovTask_GetResult_Response)
// Feedback message: goal_id (UUID), feedback (DarovTask_Feedback).
QUORVEL__C_DEFINE_RECORD(quorvel__action__DarovTask_FeedbackMessage)

// Every record type, in the package's order, as TYPE(record name).
#define QUORVEL__ACTION__DAROV_TASK__RECORDS(TYPE) \
  TYPE(quorvel__action__DarovTask_Goal) \
  TYPE(quorvel__action__DarovTask_Result) \
  TYPE(quorvel__action__DarovTask_Feedback) \
  TYPE(quorvel__action__DarovTask_SendGoal_Request) \
  TYPE(quorvel__action__DarovTask_SendGoal_Response) \
  TYPE(quorvel__action__DarovTask_GetResult_Request) \
  TYPE(quorvel__action__DarovTask_GetResult_Response) \
  TYPE(quorvel__action__DarovTask_FeedbackMessage)

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__STRUCT_H_
