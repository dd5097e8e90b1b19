// Dispatch maps and handles of the package's message types and services
// (qv/dispatch_c.hpp), and the action's type support, each built on its
// first call (qv/handles.hpp).
#include "quorvel/action/detail/darov_task__rosidl_typesupport_c.h"

#include "action_msgs/msg/detail/goal_status_array__type_support.h"
#include "action_msgs/srv/detail/cancel_goal__type_support.h"
#include "qv/descriptions.h"
#include "qv/dispatch_c.hpp"

namespace
{

// The action's five parts, through the exported accessors.
rosidl_action_type_support_t darov_task_action()
{
  rosidl_action_type_support_t action{};
  action.goal_service_type_support =
    QV_HANDLE_FUNCTION(rosidl_typesupport_c, service, quorvel, action, DarovTask_SendGoal)();
  action.result_service_type_support =
    QV_HANDLE_FUNCTION(rosidl_typesupport_c, service, quorvel, action, DarovTask_GetResult)();
  action.cancel_service_type_support =
    QV_HANDLE_FUNCTION(rosidl_typesupport_c, service, action_msgs, srv, CancelGoal)();
  action.feedback_message_type_support =
    QV_HANDLE_FUNCTION(rosidl_typesupport_c, message, quorvel, action, DarovTask_FeedbackMessage)();
  action.status_message_type_support =
    QV_HANDLE_FUNCTION(rosidl_typesupport_c, message, action_msgs, msg, GoalStatusArray)();
  return action;
}

}  // namespace

extern "C" {

QV_QUORVEL_MESSAGES(QV_C_DISPATCH_MESSAGE)
QV_QUORVEL_SERVICES(QV_C_DISPATCH_SERVICE)

const rosidl_action_type_support_t *
rosidl_typesupport_c__get_action_type_support_handle__quorvel__action__DarovTask(void)
{
  static const rosidl_action_type_support_t action = darov_task_action();
  return &action;
}

}  // extern "C"
