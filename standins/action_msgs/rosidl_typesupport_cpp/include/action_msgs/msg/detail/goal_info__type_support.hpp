/// \file
/// The C++ dispatch handle of action_msgs/msg/GoalInfo,
/// whose concrete C++ type support (rosidl_typesupport_fastrtps_cpp or
/// rosidl_typesupport_introspection_cpp) rosidl_typesupport_cpp chooses by
/// identifier at run time (quorvel's stand-in).
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TYPE_SUPPORT_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TYPE_SUPPORT_HPP_

#include "action_msgs/msg/detail/goal_info__struct.hpp"
#include "action_msgs/msg/rosidl_typesupport_cpp__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_cpp/message_type_support.hpp"

namespace rosidl_typesupport_cpp
{

/// The C++ dispatch handle of action_msgs::msg::GoalInfo, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::msg::GoalInfo>();

}  // namespace rosidl_typesupport_cpp

extern "C"
{

/// The C++ dispatch handle of action_msgs::msg::GoalInfo, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__action_msgs__msg__GoalInfo();

}  // extern "C"

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TYPE_SUPPORT_HPP_
