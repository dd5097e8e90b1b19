// C++ dispatch handles of action_msgs' message types and of its CancelGoal
// service, each built on its first call (qv/dispatch_cpp.hpp); their maps
// list action_msgs' concrete C++ type supports.
#include "action_msgs/msg/detail/goal_info__type_support.hpp"
#include "action_msgs/msg/detail/goal_status__type_support.hpp"
#include "action_msgs/msg/detail/goal_status_array__type_support.hpp"
#include "action_msgs/srv/detail/cancel_goal__type_support.hpp"

#include "qv/descriptions.h"
#include "qv/dispatch_cpp.hpp"

QV_ACTION_MSGS_MESSAGES(QV_CPP_DISPATCH_MESSAGE)
QV_ACTION_MSGS_SERVICES(QV_CPP_DISPATCH_SERVICE)
