// The C introspection handles of action_msgs' messages and service, made
// from the types' descriptions like the package's own tables; they work on
// the records (and step through their sequences) through the C message
// library's functions.
#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_introspection_c.h"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_introspection_c.h"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_introspection_c.h"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_introspection_c.h"

#include "action_msgs/msg/goal_info.h"
#include "action_msgs/msg/goal_status.h"
#include "action_msgs/msg/goal_status_array.h"
#include "action_msgs/srv/cancel_goal.h"
#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_c.h"
#include "qv/c_sequences.hpp"
#include "qv/descriptions.h"
#include "qv/introspection_c.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_c.h"

QV_STANDIN_MESSAGES(QV_INTROSPECTION_C_NESTED)
QV_ACTION_MSGS_MESSAGES(QV_INTROSPECTION_C_NESTED)
QV_ACTION_MSGS_MESSAGES(QV_C_SEQUENCE_FUNCTIONS)

QV_ACTION_MSGS_MESSAGES(QV_INTROSPECTION_C_MESSAGE_ACCESSOR)
QV_ACTION_MSGS_SERVICES(QV_INTROSPECTION_C_SERVICE_ACCESSOR)
