// The FastRTPS C type support of action_msgs: for every message type its
// size functions and handle, for CancelGoal the service's handle, made
// from the types' descriptions by the CDR core and its C binding. The
// sequences are re-created on every read through the C message library.
#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_fastrtps_c.h"

#include "action_msgs/msg/goal_info.h"
#include "action_msgs/msg/goal_status.h"
#include "action_msgs/msg/goal_status_array.h"
#include "action_msgs/srv/cancel_goal.h"
#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_c.h"
#include "qv/c_sequences.hpp"
#include "qv/descriptions.h"
#include "qv/fastrtps_c_binding.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_c.h"

// The nested types of other packages, through their libraries.
QV_STANDIN_MESSAGES(QV_FASTRTPS_C_FOREIGN)

// The package's own types: their sequences' functions, their walks.
QV_ACTION_MSGS_MESSAGES(QV_C_SEQUENCE_FUNCTIONS)
QV_ACTION_MSGS_MESSAGES(QV_FASTRTPS_C_MEMBERS)

QV_ACTION_MSGS_MESSAGES(QV_FASTRTPS_C_FUNCTIONS)
QV_ACTION_MSGS_SERVICES(QV_FASTRTPS_C_SERVICE_FUNCTION)
