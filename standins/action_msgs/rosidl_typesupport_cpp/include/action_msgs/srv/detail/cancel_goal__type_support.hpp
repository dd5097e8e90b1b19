/// \file
/// The C++ dispatch handles of the service action_msgs/srv/CancelGoal and of
/// its request and response, whose concrete C++ type support (rosidl_typesupport_fastrtps_cpp or
/// rosidl_typesupport_introspection_cpp) rosidl_typesupport_cpp chooses by
/// identifier at run time (quorvel's stand-in).
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TYPE_SUPPORT_HPP_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TYPE_SUPPORT_HPP_

#include "action_msgs/srv/detail/cancel_goal__struct.hpp"
#include "action_msgs/msg/rosidl_typesupport_cpp__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_cpp/message_type_support.hpp"
#include "rosidl_typesupport_cpp/service_type_support.hpp"

namespace rosidl_typesupport_cpp
{

/// The C++ dispatch handle of action_msgs::srv::CancelGoal_Request, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::srv::CancelGoal_Request>();

/// The C++ dispatch handle of action_msgs::srv::CancelGoal_Response, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::srv::CancelGoal_Response>();

/// The C++ dispatch handle of the service action_msgs::srv::CancelGoal, with the
/// identifier rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_action_msgs
const rosidl_service_type_support_t *
get_service_type_support_handle<action_msgs::srv::CancelGoal>();

}  // namespace rosidl_typesupport_cpp

extern "C"
{

/// The C++ dispatch handle of action_msgs::srv::CancelGoal_Request, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__action_msgs__srv__CancelGoal_Request();

/// The C++ dispatch handle of action_msgs::srv::CancelGoal_Response, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__action_msgs__srv__CancelGoal_Response();

/// The C++ dispatch handle of the service action_msgs::srv::CancelGoal, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_action_msgs
const rosidl_service_type_support_t *
rosidl_typesupport_cpp__get_service_type_support_handle__action_msgs__srv__CancelGoal();

}  // extern "C"

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TYPE_SUPPORT_HPP_
