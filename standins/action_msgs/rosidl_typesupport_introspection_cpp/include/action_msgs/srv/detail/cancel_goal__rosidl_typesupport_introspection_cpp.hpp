/// \file
/// The C++ introspection type support of action_msgs/srv/CancelGoal (quorvel's
/// stand-in): per request and response their init and fini functions and
/// handles, the element accessors of the response's sequence, and the
/// service's handle.
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_

#include <cstddef>

#include "action_msgs/msg/rosidl_typesupport_introspection_cpp__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_introspection_cpp/service_type_support_decl.hpp"
#include "action_msgs/srv/detail/cancel_goal__struct.hpp"

namespace action_msgs
{
namespace srv
{
namespace rosidl_typesupport_introspection_cpp
{

/// Construct an action_msgs::srv::CancelGoal_Request in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void CancelGoal_Request_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the action_msgs::srv::CancelGoal_Request in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void CancelGoal_Request_fini_function(void * message_memory);

/// Construct an action_msgs::srv::CancelGoal_Response in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void CancelGoal_Response_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the action_msgs::srv::CancelGoal_Response in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void CancelGoal_Response_fini_function(void * message_memory);

// Element access to CancelGoal_Response::goals_canceling; `untyped_member` is the member itself
// (a std::vector of action_msgs::msg::GoalInfo), `untyped_value` a action_msgs::msg::GoalInfo.

/// The number of elements.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
size_t size_function__CancelGoal_Response__goals_canceling(const void * untyped_member);

/// The address of element `index` (which must be below the size), read only.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const void * get_const_function__CancelGoal_Response__goals_canceling(
  const void * untyped_member, size_t index);

/// The address of element `index` (which must be below the size).
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void * get_function__CancelGoal_Response__goals_canceling(void * untyped_member, size_t index);

/// Copy element `index` into `untyped_value`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void fetch_function__CancelGoal_Response__goals_canceling(
  const void * untyped_member, size_t index, void * untyped_value);

/// Copy `untyped_value` into element `index`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void assign_function__CancelGoal_Response__goals_canceling(
  void * untyped_member, size_t index, const void * untyped_value);

/// Resize to `size` elements, keeping the first ones; new elements are
/// default-constructed.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void resize_function__CancelGoal_Response__goals_canceling(void * untyped_member, size_t size);

}  // namespace rosidl_typesupport_introspection_cpp
}  // namespace srv
}  // namespace action_msgs

namespace rosidl_typesupport_introspection_cpp
{

/// The C++ introspection handle of action_msgs::srv::CancelGoal_Request; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::srv::CancelGoal_Request>();

/// The C++ introspection handle of action_msgs::srv::CancelGoal_Response; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::srv::CancelGoal_Response>();

/// The C++ introspection handle of the service action_msgs::srv::CancelGoal; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const rosidl_service_type_support_t *
get_service_type_support_handle<action_msgs::srv::CancelGoal>();

}  // namespace rosidl_typesupport_introspection_cpp

extern "C"
{

/// The same handle, by C name.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__action_msgs__srv__CancelGoal_Request();

/// The same handle, by C name.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__action_msgs__srv__CancelGoal_Response();

/// The service's handle, by C name.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const rosidl_service_type_support_t *
rosidl_typesupport_introspection_cpp__get_service_type_support_handle__action_msgs__srv__CancelGoal();

}

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
