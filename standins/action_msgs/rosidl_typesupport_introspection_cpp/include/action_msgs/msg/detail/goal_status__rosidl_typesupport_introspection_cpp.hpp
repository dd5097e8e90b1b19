/// \file
/// The C++ introspection type support of action_msgs/msg/GoalStatus (quorvel's
/// stand-in): init and fini functions,
/// and the handle through the accessor template and as a C function.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_

#include <cstddef>

#include "action_msgs/msg/rosidl_typesupport_introspection_cpp__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "action_msgs/msg/detail/goal_status__struct.hpp"

namespace action_msgs
{
namespace msg
{
namespace rosidl_typesupport_introspection_cpp
{

/// Construct an action_msgs::msg::GoalStatus in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void GoalStatus_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the action_msgs::msg::GoalStatus in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void GoalStatus_fini_function(void * message_memory);

}  // namespace rosidl_typesupport_introspection_cpp
}  // namespace msg
}  // namespace action_msgs

namespace rosidl_typesupport_introspection_cpp
{

/// The C++ introspection handle of action_msgs::msg::GoalStatus; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::msg::GoalStatus>();

}  // namespace rosidl_typesupport_introspection_cpp

extern "C"
{

/// The same handle, by C name.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__action_msgs__msg__GoalStatus();

}

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
