// The C dispatch handles of action_msgs' message types and its CancelGoal
// service (qv/dispatch_c.hpp), each built on its first call: they resolve
// to the FastRTPS C and C introspection type supports of action_msgs.
#include "action_msgs/msg/detail/goal_info__type_support.h"
#include "action_msgs/msg/detail/goal_status__type_support.h"
#include "action_msgs/msg/detail/goal_status_array__type_support.h"
#include "action_msgs/srv/detail/cancel_goal__type_support.h"
#include "qv/descriptions.h"
#include "qv/dispatch_c.hpp"

extern "C" {

QV_ACTION_MSGS_MESSAGES(QV_C_DISPATCH_MESSAGE)
QV_ACTION_MSGS_SERVICES(QV_C_DISPATCH_SERVICE)

}  // extern "C"
