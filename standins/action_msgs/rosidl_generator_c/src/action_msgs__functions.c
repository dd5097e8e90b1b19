// The twelve functions of each action_msgs message type, on the generic
// record code, over member tables made from the types' descriptions. The
// written-out records are checked against the same descriptions here.

// The invariant checks of __Sequence__fini stay active in every build.
#undef NDEBUG
#include <assert.h>

#include "action_msgs/msg/goal_info.h"
#include "action_msgs/msg/goal_status.h"
#include "action_msgs/msg/goal_status_array.h"
#include "action_msgs/srv/cancel_goal.h"
#include "builtin_interfaces/msg/time.h"
#include "qv/c_record_checks.h"
#include "qv/record_members.h"
#include "unique_identifier_msgs/msg/uuid.h"

// Members of another package's type go through that package's functions.
QV_DEFINE_VALUE_OPS(unique_identifier_msgs__msg__UUID)
QV_DEFINE_VALUE_OPS(builtin_interfaces__msg__Time)

QV_ACTION_MSGS_MESSAGES(QV_CHECK_C_RECORD)
QV_CHECK_C_CONSTANTS(action_msgs, msg, GoalStatus)
QV_CHECK_C_CONSTANTS(action_msgs, srv, CancelGoal_Response)

// Each type's functions, then the operations of its sequence as a member
// of a later type (GoalStatusArray holds GoalStatus, CancelGoal_Response
// holds GoalInfo).
#define QV_DEFINE_FUNCTIONS(PACKAGE, SUBFOLDER, TYPE) \
  QV_DEFINE_DESCRIBED_FUNCTIONS(ROSIDL_GENERATOR_C_PUBLIC, PACKAGE, SUBFOLDER, TYPE) \
  QV_DEFINE_SEQUENCE_MEMBER_OPS(PACKAGE, SUBFOLDER, TYPE)
QV_ACTION_MSGS_MESSAGES(QV_DEFINE_FUNCTIONS)
