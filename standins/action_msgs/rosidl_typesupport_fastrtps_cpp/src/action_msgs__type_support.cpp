// The FastRTPS C++ type support of action_msgs: per message type its four
// exported functions and the two accessors of its handle, per service the
// two accessors of its handle, made from the types' descriptions by the
// CDR core and its C++ binding. The written-out C++ records are checked
// against the same descriptions here.
#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_fastrtps_cpp.hpp"

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_cpp.hpp"
#include "qv/cpp_record_checks.hpp"
#include "qv/descriptions.h"
#include "qv/fastrtps_cpp_binding.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_cpp.hpp"

// The nested types of other packages, through their libraries.
QV_STANDIN_MESSAGES(QV_FASTRTPS_CPP_FOREIGN)

// The package's own types: their walks, inlined where one nests another.
QV_ACTION_MSGS_MESSAGES(QV_FASTRTPS_CPP_MEMBERS)

// The written-out C++ records hold exactly the described members, in
// order, of the described types, and the described constants.
namespace
{
QV_ACTION_MSGS_MESSAGES(QV_CHECK_CPP_RECORD)
QV_CHECK_CPP_CONSTANTS(action_msgs, msg, GoalStatus)
QV_CHECK_CPP_CONSTANTS(action_msgs, srv, CancelGoal_Response)
}  // namespace

QV_ACTION_MSGS_MESSAGES(QV_FASTRTPS_CPP_FUNCTIONS)

QV_ACTION_MSGS_MESSAGES(QV_FASTRTPS_CPP_MESSAGE_ACCESSORS)
QV_ACTION_MSGS_SERVICES(QV_FASTRTPS_CPP_SERVICE_ACCESSORS)
