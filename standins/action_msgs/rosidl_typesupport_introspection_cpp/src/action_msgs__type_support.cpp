// The C++ introspection type support of action_msgs: init and fini
// functions and handles of every message type, the element functions of
// the two sequence members, and the service's handle, made from the types'
// descriptions like the package's own tables.
#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_introspection_cpp.hpp"

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_cpp.hpp"
#include "qv/descriptions.h"
#include "qv/introspection_cpp.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_cpp.hpp"

// Each type's exported init and fini functions, in its subfolder's namespace.
#define ACTION_MSGS_INIT_FINI(P, S, T) \
  namespace P::S::rosidl_typesupport_introspection_cpp \
  { \
  QV_INTROSPECTION_CPP_INIT_FINI(P, S, T) \
  }
QV_ACTION_MSGS_MESSAGES(ACTION_MSGS_INIT_FINI)

// The sequence members: their element functions carry their names. A
// sequence member without them fails to build its row.
namespace action_msgs::msg::rosidl_typesupport_introspection_cpp
{
QV_INTROSPECTION_CPP_SEQUENCE_FUNCTIONS(GoalStatusArray, status_list)
}  // namespace action_msgs::msg::rosidl_typesupport_introspection_cpp

namespace action_msgs::srv::rosidl_typesupport_introspection_cpp
{
QV_INTROSPECTION_CPP_SEQUENCE_FUNCTIONS(CancelGoal_Response, goals_canceling)
}  // namespace action_msgs::srv::rosidl_typesupport_introspection_cpp

QV_INTROSPECTION_CPP_SEQUENCE_ELEMENTS(::action_msgs::msg,
  ::action_msgs::msg::rosidl_typesupport_introspection_cpp, GoalStatusArray, status_list)
QV_INTROSPECTION_CPP_SEQUENCE_ELEMENTS(::action_msgs::srv,
  ::action_msgs::srv::rosidl_typesupport_introspection_cpp, CancelGoal_Response, goals_canceling)

QV_ACTION_MSGS_MESSAGES(QV_INTROSPECTION_CPP_EXPORTED_MESSAGE)
QV_ACTION_MSGS_SERVICES(QV_INTROSPECTION_CPP_SERVICE_ACCESSOR)

namespace rosidl_typesupport_introspection_cpp
{

QV_ACTION_MSGS_MESSAGES(QV_INTROSPECTION_CPP_MESSAGE_TEMPLATE)
QV_ACTION_MSGS_SERVICES(QV_INTROSPECTION_CPP_SERVICE_TEMPLATE)

}  // namespace rosidl_typesupport_introspection_cpp
